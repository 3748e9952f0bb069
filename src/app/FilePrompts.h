#pragma once
#include <QString>

class QWidget;

// The file questions of the worksheet commands: which file to save to or load from, and
// the OK message box. The commands ask through this seam so that tests can answer the
// dialogs without a person.
class TFilePrompts {
public:
    virtual ~TFilePrompts() = default;

    // An empty name: cancelled. The save dialog opens on `suggested` (folder and name)
    // and returns a name ending in ".suffix", the one it asked about replacing; the open
    // dialog opens in `folder`.
    virtual QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                    const QString& filter, const QString& suffix) = 0;
    virtual QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
};

// The real, modal Qt file dialogs.
class TQtFilePrompts : public TFilePrompts {
public:
    QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter,
                            const QString& suffix) override;
    QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
};
