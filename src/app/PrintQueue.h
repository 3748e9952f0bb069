#pragma once
#include <QString>

class QPrinter;

// The paper a document's pages are laid out for: its portrait size in points (the print
// system names it, a standard size by its standard name), and whether the pages lie
// across it.
struct PrintedPaper {
    double widthPoints;
    double heightPoints;
    bool landscape;
};

// Hands a finished PDF to the print system (CUPS) as one job named `title` on `paper`, on the printer
// chosen in the print dialog (the default printer when none is) with the settings chosen
// there: copies and their collation, two-sided printing, the pages, the colour mode and
// the dialog's own job options. The file is sent before this returns. Returns why the
// print system refused it, empty when the job is queued.
QString SubmitPdf(const QPrinter& printer, const QString& file, const QString& title, const PrintedPaper& paper);
