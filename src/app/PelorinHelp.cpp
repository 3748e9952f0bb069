// The Help menu's commands.
#include "HelpWindows.h"
#include "PelorinForm.h"

void TPelorinForm::HelpShortcutsExecute() {
    TShortcutsWindow window(ShortcutList(), this);
    window.exec();
}

void TPelorinForm::HelpAboutExecute() {
    TAboutWindow window(this);
    window.exec();
}
