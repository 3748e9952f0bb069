#include "PictureFormat.h"

#include <array>

#include <QFileInfo>

namespace pelorin::cli {

namespace {

struct FormatName {
    PictureFormat format;
    const char* name;
};
constexpr std::array<FormatName, 3> kFormats{{
    {PictureFormat::Png, "png"},
    {PictureFormat::Svg, "svg"},
    {PictureFormat::Pdf, "pdf"},
}};

}  // namespace

std::optional<PictureFormat> FormatNamed(const QString& name) {
    for (const FormatName& f : kFormats)
        if (name.toLower() == QLatin1String(f.name)) return f.format;
    return std::nullopt;
}

std::optional<PictureFormat> FormatOfFileName(const QString& file) { return FormatNamed(QFileInfo(file).suffix()); }

std::string FormatNames() {
    std::string names;
    for (const FormatName& f : kFormats) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

}  // namespace pelorin::cli
