#pragma once
#include <QString>

#include "MazeSettings.h"

class QWidget;

// The program's questions to the user: the one-line input dialog and the OK message box.
// The window asks through this seam so that tests can answer without a person.
class TUserPrompts {
public:
    virtual ~TUserPrompts() = default;

    // Returns false when the dialog was cancelled; otherwise `text` holds the entry,
    // at most MaxInputLength characters.
    virtual bool AskText(QWidget* parent, const QString& caption, const QString& prompt,
                         const QString& initial, QString& text) = 0;
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;

    static constexpr int MaxInputLength = int(pelorin::MaxMessageLength);
};

// The real, modal Qt dialogs.
class TDialogPrompts : public TUserPrompts {
public:
    bool AskText(QWidget* parent, const QString& caption, const QString& prompt,
                 const QString& initial, QString& text) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
};
