#pragma once
#include <QIODevice>
#include <QString>

#include "PelorinState.h"

namespace pelorin::cli {

// The paint pass of the state at its zoom, borders included, on white, written as a file
// of width x height pixels to `device`. A write that fails is left for the device to
// report (see OutputFile); Failure is thrown when memory for the picture runs out.

// A PNG, drawn and written a band of rows at a time, so that even the largest picture
// needs the memory of a band, not of a whole image.
void RenderPng(PelorinState& state, QIODevice& device, int width, int height);
// The compact SVG of the project's own surface, titled with the caption the pass builds.
void RenderSvg(PelorinState& state, QIODevice& device, int width, int height);
// A one-page PDF, titled with the caption the pass builds; one picture pixel is one point.
void RenderPdf(PelorinState& state, QIODevice& device, int width, int height);

}  // namespace pelorin::cli
