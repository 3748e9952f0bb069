#include "SaveFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "AccessibleText.h"
#include "MessageBox.h"

TSaveFileDialog::TSaveFileDialog(QWidget* parent, const QString& caption, FinalName finalName, Check check)
    : QFileDialog(parent, caption), finalName_(std::move(finalName)), check_(std::move(check)) {
    setOption(QFileDialog::DontUseNativeDialog);
    // Qt would ask about the name as typed; accept() asks about the final one instead.
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    SetFileDialogTexts(*this);
}

QString TSaveFileDialog::FinalFile() const {
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : finalName_(files.constFirst());
}

void TSaveFileDialog::accept() {
    const QStringList files = selectedFiles();
    // A folder typed or chosen is opened by Qt's own accept.
    if (files.size() == 1 && !QFileInfo(files.constFirst()).isDir()) {
        const QString file = finalName_(files.constFirst());
        if (check_ && !check_(file)) return;
        if (QFileInfo(file).isDir()) {
            ShowMessageBox(this, QCoreApplication::translate("TSaveFileDialog", "\"%1\" is a folder.")
                                     .arg(QDir::toNativeSeparators(file)));
            return;
        }
        if (QFileInfo::exists(file) && !AskToReplace(this, QDir::toNativeSeparators(file))) return;
    }
    QFileDialog::accept();
}

QString WithSuffix(const QString& file, const QString& suffix) {
    const QString ending = QLatin1Char('.') + suffix;
    return file.endsWith(ending, Qt::CaseInsensitive) ? file : file + ending;
}

QString StartFolder(const QString& lastUsed, QStandardPaths::StandardLocation kind) {
    if (!lastUsed.isEmpty()) return lastUsed;
    const QString folder = QStandardPaths::writableLocation(kind);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}
