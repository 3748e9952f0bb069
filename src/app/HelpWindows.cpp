#include "HelpWindows.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <string_view>

#include "AccessibleText.h"
#include "CloseButton.h"
#include "PelorinVersion.h"

namespace {

// The program's description, as the build gives it, marked here for its translations.
constexpr const char* kDescription = QT_TRANSLATE_NOOP("TAboutWindow", "Generate mazes to solve on screen or on paper");
static_assert(std::string_view(kDescription) == PELORIN_DESCRIPTION);

}  // namespace

TShortcutsWindow::TShortcutsWindow(const QList<ShortcutRow>& rows, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Keyboard Shortcuts"));
    List = new QTreeWidget(this);
    List->setColumnCount(2);
    List->setHeaderLabels({tr("Keys"), tr("Action")});
    List->setRootIsDecorated(false);
    List->setWordWrap(true);
    QTreeWidgetItem* group = nullptr;
    for (const ShortcutRow& row : rows) {
        if (!group || group->text(0) != row.group) {
            group = new QTreeWidgetItem(List, {row.group});
            group->setFirstColumnSpanned(true);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
        }
        new QTreeWidgetItem(group, {row.keys, row.what});
    }
    List->expandAll();
    SetAccessibleTexts({{List, tr("Keyboard shortcuts"),
                         tr("Every key and mouse action of the window, grouped by where it acts: keys, then what they do")}});
    List->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    List->header()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List);
    CloseButton = AddCloseButton(*this, *layout);

    // Tall enough to read without scrolling where the screen allows, never beyond it.
    const QSize wanted(760, 640);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen ? wanted.boundedTo(screen->availableSize() * 9 / 10) : wanted);
}

TAboutWindow::TAboutWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Pelorin"));
    Text = new QLabel(this);
    Text->setTextFormat(Qt::RichText);
    Text->setOpenExternalLinks(true);
    // Not a stop of Tab: Qt's label keeps Tab among its links, and the keyboard could not
    // leave it for the button; the address stands written out.
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    Text->setText(tr("<h3>Pelorin %1</h3><p>%2</p><p>Licence: %3</p><p><a href=\"%4\">%4</a></p>")
                      .arg(QStringLiteral(PELORIN_VERSION), tr(kDescription).toHtmlEscaped(),
                           QStringLiteral(PELORIN_LICENSE), QStringLiteral(PELORIN_HOMEPAGE).toHtmlEscaped()));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    CloseButton = AddCloseButton(*this, *layout);
}
