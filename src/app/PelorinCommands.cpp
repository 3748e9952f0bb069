#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "MazeView.h"
#include "PelorinForm.h"

namespace {

// Qt falls back from a keypad key to the main keyboard's key of the same name when
// matching shortcuts. The zoom keys are the main keyboard's only, so Ctrl with the
// keypad's plus or minus is claimed here before the shortcut map sees it.
class KeypadZoomKeyBlocker : public QObject {
public:
    explicit KeypadZoomKeyBlocker(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::ShortcutOverride && widget && widget->window() == window_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->modifiers() & Qt::KeypadModifier) && (key->modifiers() & Qt::ControlModifier) &&
                (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus || key->key() == Qt::Key_Equal)) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

}  // namespace

void TPelorinForm::CreateActions() {
    auto add = [this](QAction*& action, const char* caption, QList<QKeySequence> keys, void (TPelorinForm::*handler)()) {
        action = new QAction(QString::fromLatin1(caption), this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        ActionList.append(action);
        addAction(action);  // so the shortcut works whether or not a menu shows the action
    };
    add(FilePrint, "&Print...", {QKeySequence(Qt::CTRL | Qt::Key_P)}, &TPelorinForm::FilePrintExecute);
    add(FileExit, "E&xit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TPelorinForm::FileExitExecute);
    add(FileSeed, "Set &Maze #...", {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N)}, &TPelorinForm::FileSeedExecute);
    add(FilePrintSetup, "P&rinter Setup...", {QKeySequence(Qt::CTRL | Qt::Key_R)}, &TPelorinForm::FilePrintSetupExecute);
    add(FileNew, "Generate &New Maze", {QKeySequence(Qt::CTRL | Qt::Key_N)}, &TPelorinForm::FileNewExecute);
    add(Options, "Maze Op&tions...", {QKeySequence(Qt::Key_F8)}, &TPelorinForm::OptionsExecute);
    // Ctrl+= is the key that carries = and +; where + is a key of its own, Ctrl++ too.
    add(ZoomIn, "&Zoom In", {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        &TPelorinForm::ZoomInExecute);
    add(ZoomOut, "Zoom Ou&t", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TPelorinForm::ZoomOutExecute);
    add(Recenter, "Recenter", {QKeySequence(Qt::Key_F5)}, &TPelorinForm::RecenterExecute);
    add(OptIsTraditional, "&Traditional Maze", {QKeySequence(Qt::CTRL | Qt::Key_T)},
        &TPelorinForm::OptIsTraditionalExecute);
    add(OptShowLetters, "Show &Letters", {QKeySequence(Qt::CTRL | Qt::Key_L)}, &TPelorinForm::OptShowLettersExecute);
    add(OptShowMessage, "Show &Message", {QKeySequence(Qt::CTRL | Qt::Key_M)}, &TPelorinForm::OptShowMessageExecute);
    add(OptShowSolution, "Show &Solution", {QKeySequence(Qt::Key_F1)}, &TPelorinForm::OptShowSolutionExecute);
    add(OptSetMessage, "Set M&essage...", {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_M)},
        &TPelorinForm::OptSetMessageExecute);
    add(OptSetHilight, "&Highlight Message", {QKeySequence(Qt::CTRL | Qt::Key_H)}, &TPelorinForm::OptSetHilightExecute);
    add(OptSolveMaze, "&Solve Maze", {QKeySequence(Qt::Key_F2)}, &TPelorinForm::OptSolveMazeExecute);
    add(FileWorksheets, "&Worksheets...", {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_P)},
        &TPelorinForm::FileWorksheetsExecute);
    add(FileExport, "Export Picture...", {QKeySequence(Qt::CTRL | Qt::Key_E)}, &TPelorinForm::FileExportExecute);
    add(CopyPicture, "Copy Picture", {QKeySequence(Qt::CTRL | Qt::Key_C)}, &TPelorinForm::CopyPictureExecute);
    add(FitToWindow, "Fit to &Window", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TPelorinForm::FitToWindowExecute);

    // Only the handlers change a flag; they set the marks from the flags again.
    for (QAction* toggle :
         {OptIsTraditional, OptShowLetters, OptShowMessage, OptShowSolution, OptSetHilight, OptSolveMaze})
        toggle->setCheckable(true);

    qApp->installEventFilter(new KeypadZoomKeyBlocker(this));

    view_->OffscreenHint->setText(QStringLiteral("The maze is out of view: %1 brings it back.")
                                      .arg(Recenter->shortcut().toString(QKeySequence::NativeText)));
}

void TPelorinForm::CreateMenus() {
    FileMenuMain = menuBar()->addMenu(QStringLiteral("&File"));
    FileMenuMain->addActions({FileNew, FileSeed});
    FileMenuMain->addSeparator();
    FileMenuMain->addActions({ZoomIn, ZoomOut, Recenter, FitToWindow});
    FileMenuMain->addSeparator();
    FileMenuMain->addActions({FilePrint, FilePrintSetup, FileWorksheets, FileExport, CopyPicture});
    FileMenuMain->addSeparator();
    FileMenuMain->addAction(FileExit);

    OptionsMainMenu = menuBar()->addMenu(QStringLiteral("&Options"));
    OptionsMainMenu->addActions(
        {OptIsTraditional, OptShowLetters, OptShowMessage, OptSetHilight, OptShowSolution, OptSolveMaze});
    OptionsMainMenu->addSeparator();
    OptionsMainMenu->addAction(OptSetMessage);
    OptionsMainMenu->addSeparator();
    OptionsMainMenu->addAction(Options);

    PopupMenu = new QMenu(this);
    PopupMenu->addActions({FileNew, FileSeed});
    PopupMenu->addSeparator();
    PopupMenu->addActions(
        {OptIsTraditional, OptShowLetters, OptShowMessage, OptSetHilight, OptShowSolution, OptSolveMaze, OptSetMessage,
         Options});
    PopupMenu->addSeparator();
    PopupMenu->addActions({ZoomIn, ZoomOut, Recenter, FitToWindow});
    PopupMenu->addSeparator();
    PopupMenu->addActions({FilePrint, FilePrintSetup, FileWorksheets, FileExport, CopyPicture});
    PopupMenu->addSeparator();
    PopupMenu->addAction(FileExit);
}

// Check marks show the flags; the message commands are enabled by the letter and
// message flags.
void TPelorinForm::UpdateMessageCommands() {
    OptIsTraditional->setChecked(state_.Display.IsTraditional);
    OptShowLetters->setChecked(state_.Display.ShowLetters);
    OptShowMessage->setChecked(state_.Display.ShowMsg);
    OptShowSolution->setChecked(state_.Display.ShowSolution);
    OptSetHilight->setChecked(state_.Display.Hilight);
    OptSolveMaze->setChecked(solve_.IsOn());
    OptShowMessage->setEnabled(state_.Display.ShowLetters);
    OptSetMessage->setEnabled(state_.Display.ShowLetters && state_.Display.ShowMsg);
    OptSetHilight->setEnabled(state_.Display.ShowLetters && state_.Display.ShowMsg);
}

void TPelorinForm::FileExitExecute() { close(); }
