#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "MazeView.h"
#include "PelorinForm.h"
#include "FailingCanvas.h"
#include "FakeFilePrompts.h"
#include "FakePrintPrompts.h"
#include "ModalDriver.h"

// Answers the window's dialogs from a script and records what was asked.
struct ScriptedPrompts : TUserPrompts {
    struct Question {
        QString caption, prompt, initial;
    };
    QList<std::optional<QString>> answers;  // nullopt cancels
    QList<Question> asked;
    QStringList messages;

    bool AskText(QWidget*, const QString& caption, const QString& prompt, const FieldText&, const QString& initial,
                 QString& text) override {
        asked.append({caption, prompt, initial});
        if (answers.isEmpty()) return false;
        const std::optional<QString> answer = answers.takeFirst();
        if (!answer) return false;
        text = *answer;
        return true;
    }
    void ShowMessage(QWidget*, const QString& text) override { messages.append(text); }

    // The export dialog: what it was offered, and the file, format and scale to answer
    // (nullopt cancels).
    QList<ExportChoice> exportsOffered;
    QList<std::optional<ExportChoice>> exportAnswers;

    bool AskExportFile(QWidget*, ExportChoice& choice) override {
        exportsOffered.append(choice);
        if (exportAnswers.isEmpty()) return false;
        const std::optional<ExportChoice> answer = exportAnswers.takeFirst();
        if (!answer) return false;
        choice.file = answer->file;
        choice.format = answer->format;
        choice.scale = answer->scale;
        return true;
    }
};

// The window with its paints counted and, on request, failing.
class CountingForm : public TPelorinForm {
public:
    using TPelorinForm::TPelorinForm;
    int paints = 0;
    bool failPaints = false;

protected:
    void DrawOn(pelorin::TCanvas& canvas, const pelorin::UnderLetters& under) override {
        ++paints;
        if (!failPaints) return TPelorinForm::DrawOn(canvas, under);
        FailingCanvas failing(&canvas);
        State().DrawMaze(failing, State().View.Zoom);
    }
};

// Makes `window` the active one, as a window manager would; keys go to the active window.
inline bool Activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// A shown, active window with its own random source and scripted dialogs.
struct FormFixture {
    pelorin::RandomSource random;
    ScriptedPrompts prompts;
    TFakePrintPrompts printPrompts;
    TFakeFilePrompts filePrompts;
    CountingForm form;

    // With `realDialogs` the window opens the real Qt dialogs (see WhenShown).
    explicit FormFixture(bool realDialogs = false) : form(random, realDialogs ? nullptr : &prompts) {
        printPrompts.installed = false;  // a window under test has no printer unless a test gives it one
        form.SetPrintPrompts(&printPrompts);
        form.SetFilePrompts(&filePrompts);
        form.resize(900, 700);
        form.show();
        if (!Activate(form)) qWarning("window did not become active");
        QApplication::processEvents();
    }
    pelorin::PelorinState& state() { return form.State(); }
    TMazeView* view() { return form.ClientArea(); }
    QString caption() const { return form.windowTitle(); }
};

// Opens a dialog of the window.
using Opener = std::function<void(FormFixture&)>;

// Opens a dialog with `open` and hands it to `look` while it is shown.
inline void WithDialog(FormFixture& fx, const Opener& open, const std::function<void(QDialog&)>& look) {
    bool seen = false;
    WhenShown<QDialog>([&](QDialog& dialog) {
        seen = true;
        look(dialog);
    });
    open(fx);
    QVERIFY(seen);
}

// Saves twice in Qt's own save dialog, as its Save button does, answering the question
// whether to replace the file No (the dialog stays) and then Yes (it closes); the text of
// each question goes to `asked`.
inline void SaveAnsweringNoThenYes(QFileDialog& dialog, QStringList& asked) {
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            asked << box.text();
            box.button(answer)->click();
        });
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
        QCOMPARE(dialog.isVisible(), answer == QMessageBox::No);
    }
}
