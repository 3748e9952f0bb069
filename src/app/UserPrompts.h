#pragma once
#include <QSize>
#include <QString>

#include "MazeSettings.h"
#include "PictureWriter.h"

class QWidget;

// What the export dialog offers and what the user chose in it.
struct ExportChoice {
    QString file;  // folder and name
    pelorin::PictureFormat format = pelorin::PictureFormat::Png;
    std::int32_t scale = 1;
    QSize pictureUnits;  // the picture at scale 1, for the dialog to show sizes (not changed)
};

// The program's questions to the user: the one-line input dialog, the OK message box and
// the file dialog of the export. The window asks through this seam so that tests can
// answer without a person.
class TUserPrompts {
public:
    virtual ~TUserPrompts() = default;

    // What a screen reader reads for the entry field of AskText.
    struct FieldText {
        QString name;
        QString description;
    };
    // Returns false when the dialog was cancelled; otherwise `text` holds the entry,
    // at most MaxInputLength characters.
    virtual bool AskText(QWidget* parent, const QString& caption, const QString& prompt, const FieldText& field,
                         const QString& initial, QString& text) = 0;
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // Offers `choice` (file, format, scale) in a save dialog; returns false when it was
    // cancelled, otherwise `choice` holds the file, the format of its file type and the scale.
    virtual bool AskExportFile(QWidget* parent, ExportChoice& choice) = 0;

    static constexpr int MaxInputLength = int(pelorin::MaxMessageLength);
};

// The real, modal Qt dialogs.
class TDialogPrompts : public TUserPrompts {
public:
    bool AskText(QWidget* parent, const QString& caption, const QString& prompt, const FieldText& field,
                 const QString& initial, QString& text) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    bool AskExportFile(QWidget* parent, ExportChoice& choice) override;
};
