#pragma once
#include <QSize>

#include "PelorinState.h"

class QPainter;
class QPrinter;
class QWidget;
class TPrintPrompts;

// The print commands. The printer is the window's own, kept between commands so that it
// holds the settings last confirmed in the print dialog; create it as
// QPrinter(QPrinter::HighResolution) so that it works in the printer's own pixels.

// Shown instead of the print dialog when the print system has no printer.
extern const char* const NoPrinterMessage;

// The printable area of the page in printer pixels.
QSize PrintablePage(const QPrinter& printer);

// Draws the maze on a painter whose device is a page of `page` pixels, starting at its
// top-left corner, at the largest whole scale that fits. A maze too big for the page
// even at scale 1 is drawn at scale 1 shrunk to fit, keeping its aspect, so that the
// page always carries the whole picture.
void DrawMazePage(QPainter& painter, pelorin::PelorinState& state, QSize page);

// "&Print...": asks for the printer and prints the maze on one page with the pan
// offsets at zero, as a job named after the caption; the offsets are restored afterwards
// whatever happens. Returns whether the page was printed (the paint pass ran and rebuilt
// the caption).
bool RunPrintCommand(QWidget* parent, pelorin::PelorinState& state, QPrinter& printer, TPrintPrompts& prompts);

// "P&rinter Setup...": lets the user choose the printer and its settings, then reports
// the scale a print would use with the printer in force, whether or not the dialog was
// confirmed.
void RunPrinterSetupCommand(QWidget* parent, const pelorin::PelorinState& state, QPrinter& printer,
                            TPrintPrompts& prompts);
