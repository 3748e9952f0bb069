#pragma once
#include <functional>

#include <QFileDialog>
#include <QStandardPaths>

// Qt's own save dialog (not the platform's, which could hold no extra controls) that asks
// about replacing the file that will really be written: the name typed, completed by
// `finalName` (which may add an extension), not the name as typed. A check may keep the
// dialog open, with everything in it, after saying why.
class TSaveFileDialog : public QFileDialog {
public:
    // The file a typed name (folder and name) stands for.
    using FinalName = std::function<QString(const QString& typed)>;
    // False keeps the dialog open; it has said why.
    using Check = std::function<bool(const QString& file)>;

    TSaveFileDialog(QWidget* parent, const QString& caption, FinalName finalName, Check check = {});

    // After the dialog was accepted: the file to write.
    QString FinalFile() const;

    void accept() override;

private:
    FinalName finalName_;
    Check check_;
};

// A name that ends in ".suffix" (any case) as it is, any other with it added.
QString WithSuffix(const QString& file, const QString& suffix);

// Where a file dialog opens: the folder used last, or else the user's folder of that kind
// (pictures, documents), or else home.
QString StartFolder(const QString& lastUsed, QStandardPaths::StandardLocation kind);
