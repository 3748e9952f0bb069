#pragma once

struct ExportChoice;
class QWidget;

// The export's save dialog: Qt's own file dialog (not the platform's, which could not
// hold the scale) with a file type for each picture format and a scale below them, with
// what the picture will be at that scale (PictureSizeNote) as the two change. Choosing
// another file type gives the name typed so far that type's extension. The question
// about replacing a file is asked about the file that will be written (FinalExportChoice),
// and a PNG too large is refused there, keeping the name and the scale. Returns false
// when cancelled; otherwise `choice` holds the file and format to write (final) and the
// scale. See TUserPrompts::AskExportFile.
bool RunExportDialog(QWidget* parent, ExportChoice& choice);
