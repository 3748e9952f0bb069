#include "PelorinForm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <exception>

#include "FilePrompts.h"
#include "HighContrast.h"
#include "MazeSpeech.h"
#include "MazeView.h"
#include "PrintPrompts.h"
#include "QtCanvas.h"
#include "StatisticsWindow.h"
#include "TrailOverlay.h"
#include "TranslatedText.h"

QPointer<TPelorinForm> PelorinForm;

TPelorinForm::TPelorinForm(pelorin::RandomSource& random, TUserPrompts* prompts, QWidget* parent)
    : QMainWindow(parent), state_(random), prompts_(prompts) {
    if (!prompts_) {
        ownPrompts_ = std::make_unique<TDialogPrompts>();
        prompts_ = ownPrompts_.get();
    }
    if (!PelorinForm) PelorinForm = this;

    setWindowTitle(QString::fromLatin1(pelorin::PelorinState::DesignCaption));
    setGeometry(192, 107, 696, 504);  // the restored bounds; the program shows it maximized
    view_ = new TMazeView(*this);
    setCentralWidget(view_);
    CreateActions();
    CreateMenus();
    solveClockTick_.setInterval(SolveClockTickMs);
    connect(&solveClockTick_, &QTimer::timeout, this, &TPelorinForm::UpdateSolveClock);
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(HintMs);
    connect(&hintTimer_, &QTimer::timeout, this, &TPelorinForm::EndHint);
    FormCreate();
}

TPelorinForm::~TPelorinForm() = default;

void TPelorinForm::FormCreate() {
    state_.FormCreate(windowTitle().toLatin1().toStdString());
    UpdateMessageCommands();
    ShowCaption();
    view_->SetDescription(MazeDescription());
}

void TPelorinForm::FormPaint(QPainter& painter) {
    try {
        const pelorin::MazeSettings& st = state_.Settings;
        const std::int32_t zoom = state_.View.Zoom;
        const pelorin::CanvasLook look =
            highContrast_ ? pelorin::HighContrastLook(QGuiApplication::palette(), zoom * st.WI, zoom * st.HI)
                          : pelorin::StandardLook();
        if (highContrast_) painter.fillRect(view_->rect(), look[pelorin::Color::White]);
        pelorin::QtCanvas canvas(painter, look);
        // The walk goes under the letters, on screen only: printing and the tool never draw it.
        pelorin::UnderLetters walk;
        if (solve_.IsOn())
            walk = [&](const pelorin::LayerInput& in, pelorin::TCanvas&, std::int32_t scale) {
                canvas.Flush();  // the lines the canvas holds back lie beneath
                if (solve_.OnGrid())
                    pelorin::DrawGridTrailOverlay(painter, in, scale, solve_.CellWalk(), gridHint_);
                else
                    pelorin::DrawTrailOverlay(painter, in, scale, solve_.Walk(), hint_);
            };
        DrawOn(canvas, walk);
        if (statistics_ && statistics_->isVisible()) statistics_->Follow(state_.Pass);
        ShowCaption();
        view_->SetDescription(MazeDescription());  // so each move announces the marker's new cell
    } catch (const std::exception& e) {
        ShowCaption();
        ReportPaintFailure(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowCaption();
        ReportPaintFailure(tr("unknown error"));
    }
}

void TPelorinForm::DrawOn(pelorin::TCanvas& canvas, const pelorin::UnderLetters& under) {
    state_.DrawMaze(canvas, state_.View.Zoom, under);
}

// A message box cannot open inside a paint event, so the report waits for the event loop;
// while it is open, failures of the repaints it causes are not reported again.
void TPelorinForm::ReportPaintFailure(const QString& what) {
    if (reportingPaintFailure_) return;
    reportingPaintFailure_ = true;
    QTimer::singleShot(0, this, [this, what] {
        prompts_->ShowMessage(this, tr("The maze could not be drawn: %1").arg(what));
        reportingPaintFailure_ = false;
    });
}

void TPelorinForm::RepaintMaze() {
    UpdateOffscreenHint();
    view_->repaint();
    UpdateSolveStrip();  // the trail's letters are the ones this pass drew
}

QString TPelorinForm::MazeDescription() const {
    if (!solve_.IsOn()) return MazeSpeech::Report(state_);
    if (solve_.Solved()) return solve_.SolvedText();
    if (solve_.OnGrid()) {
        const pelorin::GridWalk& cells = solve_.CellWalk();
        if (!cells.Grid() || cells.Trail().empty()) return MazeSpeech::Report(state_);
        return MazeSpeech::Announcement(*cells.Grid(), cells.Marker(),
                                        cells.OpenSidesOf(state_.Pass.Open, cells.Marker()));
    }
    const pelorin::MazeWalk& walk = solve_.Walk();
    return MazeSpeech::Announcement(walk.Marker(), walk.OpenSidesOf(state_.Pass.Walls, walk.Marker()));
}

void TPelorinForm::UpdateCaption() {
    state_.UpdateCaption();
    ShowCaption();
}

// The caption the state last built, worded part by part in the window's language.
void TPelorinForm::ShowCaption() {
    const QString caption = TranslatedCaption(state_.BaseCaption, state_.CaptionParts);
    if (windowTitle() != caption) setWindowTitle(caption);
}
