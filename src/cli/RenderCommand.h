#pragma once
#include <QString>

#include "PelorinState.h"

namespace pelorin::cli {

// Draws the picture at the state's zoom and offsets, borders included, on white into
// `file` (.png, .svg or .pdf by its extension; see PictureWriter.h) through a temporary
// file that replaces it only once complete. Throws UsageError for an unsupported,
// too large or unwritable file.
int RunRender(PelorinState& state, const QString& file);

}  // namespace pelorin::cli
