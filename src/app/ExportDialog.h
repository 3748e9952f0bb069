#pragma once

struct ExportChoice;
class QWidget;

// The export's save dialog: Qt's own file dialog (not the platform's, which could not
// hold the scale) with a file type for each picture format and a scale below them, which
// shows the picture's size in pixels. Choosing another file type gives the name typed so
// far that type's extension. Returns false when cancelled; see TUserPrompts::AskExportFile.
bool RunExportDialog(QWidget* parent, ExportChoice& choice);
