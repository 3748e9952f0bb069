#pragma once
#include <QString>

#include "Worksheet.h"

class QPrinter;
class QWidget;
class TFilePrompts;
class TPrintPrompts;

// The worksheet dialog's two ways out. Each makes the book on a thread of its own, the
// window live meanwhile, behind a progress dialog whose Cancel stops the book, and
// returns once it is done. Failures are reported in the prompts' message box.

// Shown instead of the print dialog when the print system has no printer.
extern const char* const WorksheetsNoPrinterMessage;

// Writes the book to `file` (see WriteSheetPdf); a cancelled or failed book leaves the
// file as it was. Returns whether the file was written.
bool SaveWorksheets(QWidget* parent, const pelorin::Worksheet& sheet, const QString& file, TFilePrompts& prompts);

// Prints the book on the printer chosen in the print dialog (the window's printer, which
// keeps that choice), on the book's own paper: the book's PDF is made first (Cancel then
// sends nothing) and handed to the print system as one job named after the book's
// title. The printer's page settings are left as they were, for the maze's own print
// command. Returns whether the job was queued.
bool PrintWorksheets(QWidget* parent, const pelorin::Worksheet& sheet, QPrinter& printer, TPrintPrompts& prompts);
