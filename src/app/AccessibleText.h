#pragma once
#include <QString>
#include <initializer_list>

class QFileDialog;
class QWidget;

// What assistive technology reads for a control: its name says what the control is (never
// its current value), its description what it does. Each dialog keeps the texts of its
// controls in one table beside them, written through tr() so that they are translated.
struct AccessibleText {
    QWidget* control;  // null: a control the dialog does not have (skipped)
    QString name;
    QString description;
};
void SetAccessibleTexts(std::initializer_list<AccessibleText> texts);

// The texts of the fields of Qt's own file dialog, found by the names Qt gives them; a
// platform's native dialog has none and names its own.
void SetFileDialogTexts(QFileDialog& dialog);
