#include "AccessibleText.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

void SetAccessibleTexts(std::initializer_list<AccessibleText> texts) {
    for (const AccessibleText& text : texts) {
        if (!text.control) continue;
        text.control->setAccessibleName(text.name);
        text.control->setAccessibleDescription(text.description);
    }
}

namespace {

// The translation context of the file dialog's texts.
struct FileDialogTexts {
    Q_DECLARE_TR_FUNCTIONS(FileDialogTexts)
public:
    static void Set(QFileDialog& dialog);
};

}  // namespace

void SetFileDialogTexts(QFileDialog& dialog) { FileDialogTexts::Set(dialog); }

void FileDialogTexts::Set(QFileDialog& dialog) {
    const auto field = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
    const QString files = tr("Files");
    const QString filesDescription = tr("The files and folders of the folder shown; Enter opens a folder");
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    const bool saving = dialog.acceptMode() == QFileDialog::AcceptSave;
    QPushButton* accept = buttons ? buttons->button(saving ? QDialogButtonBox::Save : QDialogButtonBox::Open) : nullptr;
    SetAccessibleTexts({
        {field("lookInCombo"), tr("Look in"), tr("The folder whose files are listed")},
        {field("treeView"), files, filesDescription},
        {field("listView"), files, filesDescription},
        {field("fileNameEdit"), tr("File name"), saving ? tr("The name of the file to write") : tr("The name of the file to open")},
        {field("fileTypeCombo"), tr("File type"), tr("The kind of file, and which files are listed")},
        {accept, saving ? tr("Save") : tr("Open"), saving ? tr("Writes the file") : tr("Opens the file")},
        {buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr, tr("Cancel"),
         tr("Closes the dialog without choosing a file")},
    });
}
