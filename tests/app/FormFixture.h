#pragma once
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <new>
#include <optional>

#include "MazeView.h"
#include "PelorinForm.h"
#include "FakeFilePrompts.h"
#include "FakePrintPrompts.h"

// Answers the window's dialogs from a script and records what was asked.
struct ScriptedPrompts : TUserPrompts {
    struct Question {
        QString caption, prompt, initial;
    };
    QList<std::optional<QString>> answers;  // nullopt cancels
    QList<Question> asked;
    QStringList messages;

    bool AskText(QWidget*, const QString& caption, const QString& prompt, const QString& initial,
                 QString& text) override {
        asked.append({caption, prompt, initial});
        if (answers.isEmpty()) return false;
        const std::optional<QString> answer = answers.takeFirst();
        if (!answer) return false;
        text = *answer;
        return true;
    }
    void ShowMessage(QWidget*, const QString& text) override { messages.append(text); }
};

// Forwards to another surface and fails with bad_alloc once `failing` is set.
class FailingCanvas : public pelorin::TCanvas {
public:
    explicit FailingCanvas(pelorin::TCanvas& inner) : inner_(inner) {}
    void SetPenWidth(std::int32_t w) override { inner_.SetPenWidth(w); }
    std::int32_t PenWidth() const override { return inner_.PenWidth(); }
    void SetPenColor(pelorin::Color c) override { inner_.SetPenColor(c); }
    void SetBrushColor(pelorin::Color c) override { inner_.SetBrushColor(c); }
    void SetBrushStyle(pelorin::BrushStyle s) override { inner_.SetBrushStyle(s); }
    void SetFontName(const std::string& n) override { inner_.SetFontName(n); }
    void SetFontHeight(std::int32_t h) override { inner_.SetFontHeight(h); }
    void SetFontBold(bool b) override { inner_.SetFontBold(b); }
    void SetFontColor(pelorin::Color c) override { inner_.SetFontColor(c); }
    void MoveTo(std::int32_t x, std::int32_t y) override { inner_.MoveTo(x, y); }
    void LineTo(std::int32_t, std::int32_t) override { throw std::bad_alloc(); }
    void Polyline(std::span<const pelorin::CanvasPoint> p) override { inner_.Polyline(p); }
    void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        inner_.Rectangle(l, t, r, b);
    }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view s) override { inner_.TextOut(x, y, s); }
    std::int32_t TextWidth(std::string_view s) override { return inner_.TextWidth(s); }
    std::int32_t TextHeight(std::string_view s) override { return inner_.TextHeight(s); }

private:
    pelorin::TCanvas& inner_;
};

// The window with its paints counted and, on request, failing.
class CountingForm : public TPelorinForm {
public:
    using TPelorinForm::TPelorinForm;
    int paints = 0;
    bool failPaints = false;

protected:
    void DrawOn(pelorin::TCanvas& canvas) override {
        ++paints;
        if (!failPaints) return TPelorinForm::DrawOn(canvas);
        FailingCanvas failing(canvas);
        State().DrawMaze(failing, State().View.Zoom);
    }
};

// A shown, active window with its own random source and scripted dialogs.
struct FormFixture {
    pelorin::RandomSource random;
    ScriptedPrompts prompts;
    TFakePrintPrompts printPrompts;
    TFakeFilePrompts filePrompts;
    CountingForm form;

    // With `realDialogs` the window opens the real Qt dialogs (see WhenModalOpens).
    explicit FormFixture(bool realDialogs = false) : form(random, realDialogs ? nullptr : &prompts) {
        printPrompts.installed = false;  // a window under test has no printer unless a test gives it one
        form.SetPrintPrompts(&printPrompts);
        form.SetFilePrompts(&filePrompts);
        form.resize(900, 700);
        form.show();
        QApplication::setActiveWindow(&form);
        if (!QTest::qWaitForWindowActive(&form)) qWarning("window did not become active");
        QApplication::processEvents();
    }
    pelorin::PelorinState& state() { return form.State(); }
    TMazeView* view() { return form.ClientArea(); }
    QString caption() const { return form.windowTitle(); }
};

// Runs `answer` on the next modal dialog the program opens (a real QInputDialog or
// QMessageBox), so tests drive the real dialogs.
inline void WhenModalOpens(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}
