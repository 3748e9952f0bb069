#pragma once
#include <QString>

#include "PelorinState.h"

namespace pelorin::cli {

// The largest PNG the tool draws: its image must fit in memory.
inline constexpr std::int64_t kMaxPngSide = 32767;
inline constexpr std::int64_t kMaxPngPixels = std::int64_t(1) << 27;

// Draws the picture at the state's zoom, borders included, on white into `file`
// (.png, .svg or .pdf by its extension) through a temporary file that replaces it only
// once complete. Throws UsageError for an unsupported or unwritable file.
int RunRender(PelorinState& state, const QString& file);

}  // namespace pelorin::cli
