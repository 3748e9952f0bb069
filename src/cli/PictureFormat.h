#pragma once
#include <optional>
#include <string>

#include <QString>

namespace pelorin::cli {

// The formats render writes.
enum class PictureFormat { Png, Svg, Pdf };

// The format of a --format value ("png", "svg", "pdf") or of a file name's ending, in any
// case; none when it names no format.
std::optional<PictureFormat> FormatNamed(const QString& name);
std::optional<PictureFormat> FormatOfFileName(const QString& file);

// "png, svg, pdf"
std::string FormatNames();

}  // namespace pelorin::cli
