// Every key and mouse action of the client area in one place: the table the client area's
// keys are dispatched through, what the mouse and the other keys do, and the rows the
// Keyboard Shortcuts window shows, made from these tables and the command table.
#include <QAction>

#include "HelpWindows.h"
#include "PelorinForm.h"

namespace {

QList<QKeyCombination> Keys(Qt::KeyboardModifiers modifiers, std::initializer_list<Qt::Key> keys) {
    QList<QKeyCombination> combinations;
    for (Qt::Key key : keys) combinations.append(QKeyCombination(modifiers, key));
    return combinations;
}

const std::initializer_list<Qt::Key> kArrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
const std::initializer_list<Qt::Key> kLetterArrows = {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D};

QString KeysText(const QList<QKeyCombination>& keys) {
    QStringList names;
    for (QKeyCombination key : keys) names << QKeySequence(key).toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

QString GroupOf(TPelorinForm::KeyMode mode) {
    switch (mode) {
        case TPelorinForm::KeyMode::Viewing: return TPelorinForm::tr("In the maze");
        case TPelorinForm::KeyMode::Always: return TPelorinForm::tr("In the maze, also while solving");
        case TPelorinForm::KeyMode::Solving: return TPelorinForm::tr("While solving");
        case TPelorinForm::KeyMode::Solved: return TPelorinForm::tr("Once solved");
    }
    return {};
}

// What an action does, with when it does so unless that is always.
QString InMode(const QString& what, TPelorinForm::KeyMode mode) {
    switch (mode) {
        case TPelorinForm::KeyMode::Viewing: return TPelorinForm::tr("%1 (in the maze)").arg(what);
        case TPelorinForm::KeyMode::Always: break;
        case TPelorinForm::KeyMode::Solving: return TPelorinForm::tr("%1 (while solving)").arg(what);
        case TPelorinForm::KeyMode::Solved: return TPelorinForm::tr("%1 (once solved)").arg(what);
    }
    return what;
}

}  // namespace

const QList<TPelorinForm::ClientKey>& TPelorinForm::ClientKeys() {
    using F = TPelorinForm;
    static const QList<ClientKey> table = {
        {Keys(Qt::NoModifier, kArrows), KeyMode::Viewing, QT_TR_NOOP("Move the view a cell"), &F::PanKey},
        {Keys(Qt::NoModifier, {Qt::Key_PageUp, Qt::Key_PageDown}), KeyMode::Always, QT_TR_NOOP("Move the view a page up or down"),
         &F::PanKey},
        {Keys(Qt::NoModifier, kArrows), KeyMode::Solving, QT_TR_NOOP("Move the marker a cell"), &F::WalkKey},
        {Keys(Qt::NoModifier, kLetterArrows), KeyMode::Solving, QT_TR_NOOP("Move the marker a cell up, left, down or right"),
         &F::WalkKey},
        {Keys(Qt::NoModifier, {Qt::Key_Q, Qt::Key_E}), KeyMode::Solving,
         QT_TR_NOOP("On hexagons, move the marker north-west or north-east (W, A, S, D: north, south-west, south, south-east)"),
         &F::WalkKey},
        {Keys(Qt::ControlModifier, kArrows), KeyMode::Solving, QT_TR_NOOP("Run to the next junction or dead end"), &F::RunKey},
        {Keys(Qt::ControlModifier, kLetterArrows), KeyMode::Solving, QT_TR_NOOP("Run up, left, down or right"), &F::RunKey},
        {Keys(Qt::NoModifier, {Qt::Key_Backspace}), KeyMode::Solving, QT_TR_NOOP("Step back along the trail"), &F::StepBackKey},
        {Keys(Qt::ShiftModifier, {Qt::Key_Backspace}), KeyMode::Solving, QT_TR_NOOP("Go back to the last junction"),
         &F::BackToJunctionKey},
        {Keys(Qt::NoModifier, {Qt::Key_H}), KeyMode::Solving, QT_TR_NOOP("Hint: the next cell on the way out blinks"),
         &F::HintKey},
        {Keys(Qt::NoModifier, {Qt::Key_Escape}), KeyMode::Solving, QT_TR_NOOP("Stop solving"), &F::StopSolvingKey},
        {Keys(Qt::NoModifier, {Qt::Key_Return, Qt::Key_Enter}), KeyMode::Solved, QT_TR_NOOP("Solve the same maze again"),
         &F::SolveAgainKey},
    };
    return table;
}

const QList<TPelorinForm::OtherAction>& TPelorinForm::OtherActions() {
    static const QList<OtherAction> table = {
        {QT_TR_NOOP("Drag with the left button"), KeyMode::Always, QT_TR_NOOP("Move the picture")},
        {QT_TR_NOOP("Wheel"), KeyMode::Always, QT_TR_NOOP("Move the view up or down")},
        {QT_TR_NOOP("Shift+Wheel"), KeyMode::Always, QT_TR_NOOP("Move the view across")},
        {QT_TR_NOOP("Ctrl+Wheel"), KeyMode::Always, QT_TR_NOOP("Zoom in or out about the pointer")},
        {QT_TR_NOOP("Right button, Menu key"), KeyMode::Always, QT_TR_NOOP("Open the popup menu")},
        {QT_TR_NOOP("Alt+underlined letter"), KeyMode::Always, QT_TR_NOOP("Open that menu; then the item's letter runs it")},
        {QT_TR_NOOP("Click a cell in the marker's row or column"), KeyMode::Solving, QT_TR_NOOP("Move the marker there")},
        {QT_TR_NOOP("Click a neighbouring cell (shapes other than the rectangle)"), KeyMode::Solving, QT_TR_NOOP("Move the marker there")},
    };
    return table;
}

QList<ShortcutRow> TPelorinForm::ShortcutList() {
    QList<ShortcutRow> rows;
    for (const Command& command : Commands()) {
        if (command.keys.isEmpty()) continue;
        QList<QKeyCombination> keys;
        for (const QKeySequence& key : command.keys) keys.append(key[0]);
        const QString caption = tr(command.help ? command.help : command.caption);
        rows.append({tr("Commands"), KeysText(keys), QString(caption).remove(QLatin1Char('&'))});
    }
    for (const ClientKey& key : ClientKeys()) rows.append({GroupOf(key.mode), KeysText(key.keys), tr(key.what)});
    for (const OtherAction& other : OtherActions())
        rows.append({tr("The mouse and the menus"), tr(other.how), InMode(tr(other.what), other.mode)});
    return rows;
}

bool TPelorinForm::KeyModeHolds(KeyMode mode) const {
    switch (mode) {
        case KeyMode::Viewing: return !solve_.IsOn();
        case KeyMode::Solving: return solve_.IsOn();
        case KeyMode::Solved: return solve_.IsOn() && solve_.Solved();
        case KeyMode::Always: return true;
    }
    return false;
}

// The one place that gives the client area's keys their meaning.
bool TPelorinForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const QKeyCombination pressed(modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier), Qt::Key(key));
    for (const ClientKey& entry : ClientKeys())
        if (KeyModeHolds(entry.mode) && entry.keys.contains(pressed)) {
            (this->*entry.handler)(pressed.key());
            return true;
        }
    return false;
}
