#pragma once
#include <QByteArray>
#include <QString>

#include "PelorinState.h"

namespace pelorin::cli {

// The paint pass of the state at its zoom, borders included, on white, as the bytes of a
// file of width x height pixels, made in memory: a file is opened for them, but written
// only once they are complete, and no encoder ever meets a failing write. Throw Failure
// when memory for the picture runs out.

// A PNG.
QByteArray PaintPng(PelorinState& state, int width, int height);
// An SVG with the title given; any text of the pass is kept well-formed XML.
QByteArray PaintSvg(PelorinState& state, int width, int height, const QString& title);
// A one-page PDF with the title given; one picture pixel is one point.
QByteArray PaintPdf(PelorinState& state, int width, int height, const QString& title);

}  // namespace pelorin::cli
