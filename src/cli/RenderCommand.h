#pragma once
#include <QString>

#include "PelorinState.h"
#include "PictureFormat.h"

namespace pelorin::cli {

// The largest PNG the tool draws: its image must fit in memory.
inline constexpr std::int64_t kMaxPngSide = 32767;
inline constexpr std::int64_t kMaxPngPixels = std::int64_t(1) << 27;

// Draws the picture at the state's zoom, borders included, on white into `file` in the
// given format (see OutputFile for where it goes), titled with the caption of the pass.
// Throws UsageError for a picture too large or a destination refused, Failure when
// writing or memory fails; a regular file is replaced only when the picture is complete.
int RunRender(PelorinState& state, const QString& file, PictureFormat format);

}  // namespace pelorin::cli
