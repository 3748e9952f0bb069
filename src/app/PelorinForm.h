#pragma once
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

#include "ExportCommands.h"
#include "PelorinState.h"
#include "SolveMode.h"
#include "UserPrompts.h"

class QAction;
class QMenu;
class QPainter;
class QPrinter;
class TFilePrompts;
class TPelorinOpts;
class TPrintPrompts;
class TMazeView;
class TSolveStrip;
class TStatisticsWindow;
struct ShortcutRow;

// The main window: owns the program state, paints the maze in its client area and runs
// every command of the menus, the popup menu and the shortcuts.
class TPelorinForm : public QMainWindow {
    Q_OBJECT
public:
    // `prompts` answers the dialogs (the real Qt dialogs when null).
    explicit TPelorinForm(pelorin::RandomSource& random = pelorin::ProgramRandom(), TUserPrompts* prompts = nullptr,
                          QWidget* parent = nullptr);
    ~TPelorinForm() override;

    pelorin::PelorinState& State() { return state_; }
    const pelorin::PelorinState& State() const { return state_; }
    TMazeView* ClientArea() const { return view_; }

    // The repaint request: the client area is painted at once, running the paint pass.
    void RepaintMaze();
    // Rebuilds the caption from the state and shows it as the window title.
    void UpdateCaption();
    // Shows the caption the last paint pass (or command) built.
    void ShowCaption();

    // The command list, in the order the window declares its commands.
    QAction* FilePrint = nullptr;
    QAction* FileExit = nullptr;
    QAction* FileSeed = nullptr;
    QAction* FilePrintSetup = nullptr;
    QAction* FileNew = nullptr;
    QAction* Options = nullptr;
    QAction* ZoomIn = nullptr;
    QAction* ZoomOut = nullptr;
    QAction* Recenter = nullptr;
    QAction* OptIsTraditional = nullptr;
    QAction* OptShowLetters = nullptr;
    QAction* OptShowMessage = nullptr;
    QAction* OptShowSolution = nullptr;
    QAction* OptSetMessage = nullptr;
    QAction* OptSetHilight = nullptr;
    QAction* OptSolveMaze = nullptr;
    QAction* FileWorksheets = nullptr;
    QAction* FileExport = nullptr;
    QAction* CopyPicture = nullptr;
    QAction* FitToWindow = nullptr;
    QAction* HelpShortcuts = nullptr;
    QAction* HelpAbout = nullptr;
    QAction* OptHighContrast = nullptr;
    QAction* OptShape = nullptr;
    QAction* OptStatistics = nullptr;
    QList<QAction*> ActionList;

    QMenu* FileMenuMain = nullptr;
    QMenu* OptionsMainMenu = nullptr;
    QMenu* HelpMainMenu = nullptr;
    QMenu* PopupMenu = nullptr;
    // "Letter Language": whose letter frequencies the filler follows, one checkable item
    // per language of LetterLanguageTable(), in its order; beside the letter commands in
    // the Options menu and the popup menu.
    QMenu* LetterLanguageMenu = nullptr;
    QList<QAction*> LetterLanguageActions;

    // The command table: every command of the window, in the order of the command list.
    // The actions, their shortcuts and the Keyboard Shortcuts window are made from it.
    struct Command {
        QAction* TPelorinForm::*action;
        const char* caption;  // an "&" marks the access key
        QList<QKeySequence> keys;
        void (TPelorinForm::*handler)();
        bool toggle;            // has a check mark
        const char* help = nullptr;  // what the Keyboard Shortcuts window says, when more than the caption
    };
    static const QList<Command>& Commands();

    // When a key of the client area acts: while viewing, while solving, once solved
    // (solving too), or always.
    enum class KeyMode { Viewing, Solving, Solved, Always };
    // The keys of the client area: FormKeyDown runs the first entry whose mode holds and
    // whose keys hold the key pressed (the keypad's keys as the main keyboard's).
    struct ClientKey {
        QList<QKeyCombination> keys;
        KeyMode mode;
        const char* what;
        void (TPelorinForm::*handler)(Qt::Key key);
    };
    static const QList<ClientKey>& ClientKeys();
    // What the mouse and the keys outside that table do, for the Keyboard Shortcuts window.
    struct OtherAction {
        const char* how;
        KeyMode mode;
        const char* what;
    };
    static const QList<OtherAction>& OtherActions();
    // The rows of the Keyboard Shortcuts window: the commands with their shortcuts, the
    // client area's keys and the mouse.
    static QList<ShortcutRow> ShortcutList();

    // Command handlers.
    void FilePrintExecute();
    void FileExitExecute();
    void FileSeedExecute();
    void FilePrintSetupExecute();
    void FileNewExecute();
    void OptionsExecute();
    void ZoomInExecute();
    void ZoomOutExecute();
    void RecenterExecute();
    void OptIsTraditionalExecute();
    void OptShowLettersExecute();
    void OptShowMessageExecute();
    void OptShowSolutionExecute();
    void OptSetMessageExecute();
    void OptSetHilightExecute();
    void OptSolveMazeExecute();
    void FileWorksheetsExecute();
    void FileExportExecute();
    void CopyPictureExecute();
    void FitToWindowExecute();
    void HelpShortcutsExecute();
    void HelpAboutExecute();
    void OptHighContrastExecute();
    void OptShapeExecute();
    // Takes the language's letters from the next paint on: the same draws, so the maze and
    // the next maze number stay.
    void LetterLanguageExecute(pelorin::LetterLanguage language);
    void OptStatisticsExecute();

    // "High Contrast": the window draws the maze in the desktop palette's colours with
    // thicker walls and solution line (HighContrastLook); off at start. A look of the
    // window alone: printing, pictures, the clipboard and the tool never use it.
    bool HighContrast() const { return highContrast_; }
    // What a screen reader is told of the client area now: the maze it shows or, while it is
    // solved, the marker's cell and the ways on from it.
    QString MazeDescription() const;

    // The options dialog: the program's hidden one (PelorinOpts) or, for a window made
    // without it, one of the window's own.
    TPelorinOpts& OptionsDialog();
    // "Maze Statistics": the window beside this one, null until it is first opened; while it
    // is shown it follows the maze of each paint pass.
    TStatisticsWindow* StatisticsWindow() const { return statistics_; }
    // The printer the print commands use, kept for the window's lifetime.
    QPrinter& Printer();
    // Answers the print dialogs instead of the real ones (tests); null restores them.
    void SetPrintPrompts(TPrintPrompts* prompts);
    // Answers the worksheets' file dialogs instead of the real ones (tests); null restores them.
    void SetFilePrompts(TFilePrompts* prompts);

    // Events of the client area, in its pixels.
    void FormPaint(QPainter& painter);
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseMove(int x, int y);
    void FormMouseUp(Qt::MouseButton button, int x, int y);
    // The wheel's turn in eighths of a degree (QWheelEvent::angleDelta) at (x, y).
    void FormMouseWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, int x, int y);
    // A key pressed in the client area; false leaves it to the widget's default handling.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Shows the client area's hint exactly when the picture lies wholly outside it.
    void UpdateOffscreenHint();

    // "Solve Maze": the play mode and its strip (null until the mode is first turned on).
    const TSolveMode& Solve() const { return solve_; }
    TSolveStrip* SolveStrip() const { return solveStrip_; }
    // The cell a hint shows, while it shows.
    std::optional<pelorin::WalkCell> HintShown() const { return hint_; }
    // The same on a grid of cells: the side a hint shows, while it shows.
    std::optional<pelorin::GridSide> GridHintShown() const { return gridHint_; }
    // The clock of the play mode (tests).
    void SetSolveClock(TSolveMode::Clock clock) { solve_.SetClock(std::move(clock)); }
    // How long a hint shows, and how often the strip's clock is brought up to date.
    static constexpr int HintMs = 600;
    static constexpr int SolveClockTickMs = 250;

protected:
    // The paint pass on the window's surface, `under` drawn beneath the letters; tests
    // override it to make a paint fail.
    virtual void DrawOn(pelorin::TCanvas& canvas, const pelorin::UnderLetters& under);

private:
    void FormCreate();
    void CreateActions();
    void CreateMenus();
    void CreateLetterLanguageMenu();
    void UpdateMessageCommands();
    void ToggleDisplay(bool& flag);
    void ReportPaintFailure(const QString& what);
    void ShowView(const pelorin::ViewState& view);
    void NameMenus();
    bool PanBy(std::int32_t dx, std::int32_t dy);
    bool KeyModeHolds(KeyMode mode) const;

    // The client area's keys (handlers of ClientKeys()).
    void PanKey(Qt::Key key);
    void WalkKey(Qt::Key key);
    void RunKey(Qt::Key key);
    void StepKey(Qt::Key key, bool run);
    void StepBackKey(Qt::Key key);
    void BackToJunctionKey(Qt::Key key);
    void HintKey(Qt::Key key);
    void SolveAgainKey(Qt::Key key);
    void StopSolvingKey(Qt::Key key);

    // The play mode's side of the window (PelorinSolve.cpp).
    void RestartSolve();
    void SolveAgain();
    void StopSolving();
    void SolveClickAt(int x, int y);
    void SolveMoved(TSolveMode::Outcome outcome);
    // Brings the marker into view; after a step in `heading`, with two cells ahead of it.
    void FollowMarker(pelorin::Direction heading);
    void FollowMarkerOnGrid(bool afterStep);
    void UpdateSolveStrip();
    void UpdateSolveClock();
    void EndHint();

    pelorin::PelorinState state_;
    std::unique_ptr<TUserPrompts> ownPrompts_;
    TUserPrompts* prompts_;
    TPrintPrompts& PrintPrompts();

    TMazeView* view_ = nullptr;
    TPelorinOpts* ownOptions_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TPrintPrompts> ownPrintPrompts_;
    TPrintPrompts* printPrompts_ = nullptr;
    TFilePrompts& FilePrompts();
    std::unique_ptr<TFilePrompts> ownFilePrompts_;
    TFilePrompts* filePrompts_ = nullptr;
    bool reportingPaintFailure_ = false;
    TSolveMode solve_;
    TSolveStrip* solveStrip_ = nullptr;
    QTimer solveClockTick_;
    std::optional<pelorin::WalkCell> hint_;
    std::optional<pelorin::GridSide> gridHint_;
    QTimer hintTimer_;
    bool highContrast_ = false;
    ExportMemory exportMemory_;
    TStatisticsWindow* statistics_ = nullptr;
    QString worksheetFolder_;  // the last folder the worksheet dialog used
};

// The one main window of the program; null before it is created.
extern QPointer<TPelorinForm> PelorinForm;
// The program's options dialog, created hidden at start-up; null before.
extern QPointer<TPelorinOpts> PelorinOpts;
