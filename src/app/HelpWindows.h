#pragma once
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

// One line of the Keyboard Shortcuts window: its group, the keys or the mouse action, and
// what they do.
struct ShortcutRow {
    QString group;
    QString keys;
    QString what;
};

// "Keyboard Shortcuts": the rows in their groups, in the order given.
class TShortcutsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TShortcutsWindow(const QList<ShortcutRow>& rows, QWidget* parent = nullptr);

    QTreeWidget* List;
    QPushButton* CloseButton;
};

// "About Pelorin": the program's name, version, description, licence and home page.
class TAboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit TAboutWindow(QWidget* parent = nullptr);

    QLabel* Text;
    QPushButton* CloseButton;
};
