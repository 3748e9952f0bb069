#pragma once
#include <QString>

#include "PelorinState.h"
#include "PictureWriter.h"

namespace pelorin::cli {

// Draws the picture at the state's zoom and offsets, borders included, on white into
// `file` in the given format (see PictureWriter.h; OutputFile for where it goes). Throws
// UsageError for a picture too large or a destination refused, Failure when writing fails,
// std::bad_alloc when memory does; a regular file is replaced only when the picture is
// complete.
int RunRender(PelorinState& state, const QString& file, PictureFormat format);

}  // namespace pelorin::cli
