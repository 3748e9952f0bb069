// The window's icon is the maze pelorin-cli drew at build time, embedded at every size the
// icon theme gets, and the window names the desktop entry it belongs to.
#include <algorithm>

#include <QGuiApplication>
#include <QIcon>
#include <QTest>

#include "DesktopIdentity.h"

class DesktopIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void identity() {
        SetDesktopIdentity();
        QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(sizes, expected);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(EXPECTED_APP_ID));
    }
};

QTEST_MAIN(DesktopIdentityTest)
#include "desktop_identity_test.moc"
