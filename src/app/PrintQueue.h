#pragma once
#include <QString>

class QPrinter;

// Hands a finished PDF to the print system (CUPS) as one job named `title`, on the printer
// chosen in the print dialog (the default printer when none is) with the settings chosen
// there: copies and their collation, two-sided printing, the pages, the colour mode, the
// paper and the dialog's own job options. The file is sent before this returns. Returns
// why the print system refused it, empty when the job is queued.
QString SubmitPdf(const QPrinter& printer, const QString& file, const QString& title);
