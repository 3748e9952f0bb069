#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "AccessibleText.h"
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

const QList<TPelorinForm::Command>& TPelorinForm::Commands() {
    using F = TPelorinForm;
    using K = QKeySequence;
    static const QList<Command> table = {
        {&F::FilePrint, QT_TR_NOOP("&Print..."), {K(Qt::CTRL | Qt::Key_P)}, &F::FilePrintExecute, false},
        {&F::FileExit, QT_TR_NOOP("E&xit"), {K(Qt::CTRL | Qt::Key_Q)}, &F::FileExitExecute, false},
        {&F::FileSeed, QT_TR_NOOP("Set &Maze #..."), {K(Qt::SHIFT | Qt::CTRL | Qt::Key_N)}, &F::FileSeedExecute, false},
        {&F::FilePrintSetup, QT_TR_NOOP("P&rinter Setup..."), {K(Qt::CTRL | Qt::Key_R)}, &F::FilePrintSetupExecute, false},
        {&F::FileNew, QT_TR_NOOP("Generate &New Maze"), {K(Qt::CTRL | Qt::Key_N)}, &F::FileNewExecute, false},
        {&F::Options, QT_TR_NOOP("Maze Op&tions..."), {K(Qt::Key_F8)}, &F::OptionsExecute, false},
        // Ctrl+= is the key that carries = and +; where + is a key of its own, Ctrl++ too.
        {&F::ZoomIn, QT_TR_NOOP("&Zoom In"), {K(Qt::CTRL | Qt::Key_Equal), K(Qt::CTRL | Qt::Key_Plus)}, &F::ZoomInExecute, false},
        {&F::ZoomOut, QT_TR_NOOP("Zoom Ou&t"), {K(Qt::CTRL | Qt::Key_Minus)}, &F::ZoomOutExecute, false},
        {&F::Recenter, QT_TR_NOOP("Recenter"), {K(Qt::Key_F5)}, &F::RecenterExecute, false},
        {&F::OptIsTraditional, QT_TR_NOOP("&Traditional Maze"), {K(Qt::CTRL | Qt::Key_T)}, &F::OptIsTraditionalExecute, true},
        {&F::OptShowLetters, QT_TR_NOOP("Show &Letters"), {K(Qt::CTRL | Qt::Key_L)}, &F::OptShowLettersExecute, true},
        {&F::OptShowMessage, QT_TR_NOOP("Show &Message"), {K(Qt::CTRL | Qt::Key_M)}, &F::OptShowMessageExecute, true},
        {&F::OptShowSolution, QT_TR_NOOP("Show &Solution"), {K(Qt::Key_F1)}, &F::OptShowSolutionExecute, true},
        {&F::OptSetMessage, QT_TR_NOOP("Set M&essage..."), {K(Qt::SHIFT | Qt::CTRL | Qt::Key_M)}, &F::OptSetMessageExecute, false},
        {&F::OptSetHilight, QT_TR_NOOP("&Highlight Message"), {K(Qt::CTRL | Qt::Key_H)}, &F::OptSetHilightExecute, true},
        {&F::OptSolveMaze, QT_TR_NOOP("Sol&ve Maze"), {K(Qt::Key_F2)}, &F::OptSolveMazeExecute, true,
         QT_TR_NOOP("Solve Maze; once solved, the same maze again")},
        {&F::FileWorksheets, QT_TR_NOOP("&Worksheets..."), {K(Qt::SHIFT | Qt::CTRL | Qt::Key_P)}, &F::FileWorksheetsExecute, false},
        {&F::FileExport, QT_TR_NOOP("Exp&ort Picture..."), {K(Qt::CTRL | Qt::Key_E)}, &F::FileExportExecute, false},
        {&F::CopyPicture, QT_TR_NOOP("&Copy Picture"), {K(Qt::CTRL | Qt::Key_C)}, &F::CopyPictureExecute, false},
        {&F::FitToWindow, QT_TR_NOOP("&Fit to Window"), {K(Qt::CTRL | Qt::Key_0)}, &F::FitToWindowExecute, false},
        {&F::HelpShortcuts, QT_TR_NOOP("&Keyboard Shortcuts"), {}, &F::HelpShortcutsExecute, false},
        {&F::HelpAbout, QT_TR_NOOP("&About Pelorin"), {}, &F::HelpAboutExecute, false},
        {&F::OptHighContrast, QT_TR_NOOP("High &Contrast"), {K(Qt::SHIFT | Qt::CTRL | Qt::Key_H)}, &F::OptHighContrastExecute, true,
         QT_TR_NOOP("High Contrast: the desktop's colours, thicker walls and solution line")},
        {&F::OptShape, QT_TR_NOOP("Maze Sh&ape..."), {K(Qt::SHIFT | Qt::Key_F8)}, &F::OptShapeExecute, false},
        {&F::OptStatistics, QT_TR_NOOP("Maze Stat&istics..."), {K(Qt::CTRL | Qt::Key_I)}, &F::OptStatisticsExecute, false},
    };
    return table;
}

void TPelorinForm::CreateActions() {
    for (const Command& command : Commands()) {
        auto* action = new QAction(tr(command.caption), this);
        action->setShortcuts(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(command.toggle);  // only the handlers change a flag; they set the marks again
        connect(action, &QAction::triggered, this, command.handler);
        this->*command.action = action;
        ActionList.append(action);
        addAction(action);  // so the shortcut works whether or not a menu shows the action
    }

    qApp->installEventFilter(new KeypadZoomKeyBlocker(this));

    view_->OffscreenHint->setText(tr("The maze is out of view: %1 brings it back.")
                                      .arg(Recenter->shortcut().toString(QKeySequence::NativeText)));
}

// One menu for both menus, so its marks are set once; its items are no commands of the
// command list (they have no shortcut).
void TPelorinForm::CreateLetterLanguageMenu() {
    LetterLanguageMenu = new QMenu(tr("Letter Lan&guage"), this);
    auto* choices = new QActionGroup(LetterLanguageMenu);
    for (const pelorin::LetterLanguageEntry& entry : pelorin::LetterLanguageTable()) {
        // The labels are the engine's, which has no Qt: lupdate does not find them there, so
        // a translation gives them under this context.
        QAction* action =
            LetterLanguageMenu->addAction(QCoreApplication::translate("LetterLanguage", entry.label));
        action->setCheckable(true);
        choices->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = entry.language] { LetterLanguageExecute(language); });
        LetterLanguageActions.append(action);
    }
}

void TPelorinForm::CreateMenus() {
    CreateLetterLanguageMenu();
    FileMenuMain = menuBar()->addMenu(tr("&File"));
    FileMenuMain->addActions({FileNew, FileSeed});
    FileMenuMain->addSeparator();
    FileMenuMain->addActions({ZoomIn, ZoomOut, Recenter, FitToWindow});
    FileMenuMain->addSeparator();
    FileMenuMain->addActions({FilePrint, FilePrintSetup, FileWorksheets, FileExport, CopyPicture});
    FileMenuMain->addSeparator();
    FileMenuMain->addAction(FileExit);

    OptionsMainMenu = menuBar()->addMenu(tr("&Options"));
    OptionsMainMenu->addActions(
        {OptIsTraditional, OptShowLetters, OptShowMessage, OptSetHilight, OptShowSolution, OptSolveMaze});
    OptionsMainMenu->addSeparator();
    OptionsMainMenu->addAction(OptSetMessage);
    OptionsMainMenu->addMenu(LetterLanguageMenu);
    OptionsMainMenu->addSeparator();
    OptionsMainMenu->addActions({Options, OptShape, OptStatistics});
    OptionsMainMenu->addSeparator();
    OptionsMainMenu->addAction(OptHighContrast);

    HelpMainMenu = menuBar()->addMenu(tr("&Help"));
    HelpMainMenu->addActions({HelpShortcuts, HelpAbout});

    PopupMenu = new QMenu(this);
    PopupMenu->addActions({FileNew, FileSeed});
    PopupMenu->addSeparator();
    PopupMenu->addActions(
        {OptIsTraditional, OptShowLetters, OptShowMessage, OptSetHilight, OptShowSolution, OptSolveMaze, OptSetMessage});
    PopupMenu->addMenu(LetterLanguageMenu);
    PopupMenu->addActions({Options, OptShape, OptStatistics});
    PopupMenu->addSeparator();
    PopupMenu->addActions({ZoomIn, ZoomOut, Recenter, FitToWindow});
    PopupMenu->addSeparator();
    PopupMenu->addActions({FilePrint, FilePrintSetup, FileWorksheets, FileExport, CopyPicture});
    PopupMenu->addSeparator();
    PopupMenu->addAction(FileExit);
    NameMenus();
}

// The menus' names and descriptions for assistive technology; their items are named by
// their captions.
void TPelorinForm::NameMenus() {
    SetAccessibleTexts({
        {menuBar(), tr("Menu bar"), tr("The window's menus: Alt with a menu's underlined letter opens it")},
        {FileMenuMain, tr("File"), tr("New mazes, the view, printing, worksheets, pictures and Exit")},
        {OptionsMainMenu, tr("Options"), tr("What the maze shows, solving it, its settings, its statistics and high contrast")},
        {HelpMainMenu, tr("Help"), tr("The keyboard shortcuts and the program's version")},
        {PopupMenu, tr("Maze commands"), tr("The window's commands, opened at the pointer or with the Menu key")},
        {LetterLanguageMenu, tr("Letter language"),
         tr("Whose letter frequencies the random letters follow; the maze and its next number stay")},
    });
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
    OptHighContrast->setChecked(highContrast_);
    LetterLanguageActions[qsizetype(state_.Display.LettersLanguage)]->setChecked(true);
    OptShowMessage->setEnabled(state_.Display.ShowLetters);
    OptSetMessage->setEnabled(state_.Display.ShowLetters && state_.Display.ShowMsg);
    OptSetHilight->setEnabled(state_.Display.ShowLetters && state_.Display.ShowMsg);
}

void TPelorinForm::FileExitExecute() { close(); }
