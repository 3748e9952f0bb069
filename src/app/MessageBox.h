#pragma once
#include <QString>

class QWidget;

// The program's message box: the text with an OK button, titled with the application's
// title, modal over `parent`.
void ShowMessageBox(QWidget* parent, const QString& text);

// Asks whether `file`, which exists, may be replaced; No is the default.
bool AskToReplace(QWidget* parent, const QString& file);
