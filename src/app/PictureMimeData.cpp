#include "PictureMimeData.h"

#include <QBuffer>

#include <exception>

#include "PictureWriter.h"

namespace {

struct ClipboardFormat {
    const char* mimeType;
    pelorin::PictureFormat format;
};

constexpr ClipboardFormat kFormats[] = {{PngMimeType, pelorin::PictureFormat::Png},
                                        {SvgMimeType, pelorin::PictureFormat::Svg}};

}  // namespace

TPictureMimeData::TPictureMimeData(const pelorin::PelorinState& state, std::int32_t scale)
    : random_(*state.Random), state_(state), scale_(scale) {
    state_.Random = &random_;
    state_.View.OffsetX = state_.View.OffsetY = 0;
    state_.Painting = false;
}

QStringList TPictureMimeData::formats() const {
    QStringList names;
    for (const ClipboardFormat& f : kFormats) names << QString::fromLatin1(f.mimeType);
    return names;
}

bool TPictureMimeData::hasFormat(const QString& mimeType) const { return formats().contains(mimeType); }

QVariant TPictureMimeData::retrieveData(const QString& mimeType, QMetaType) const {
    if (const auto made = made_.constFind(mimeType); made != made_.constEnd()) return *made;
    for (const ClipboardFormat& f : kFormats) {
        if (mimeType != QLatin1String(f.mimeType)) continue;
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        try {
            if (!pelorin::WritePicture(state_, scale_, f.format, bytes)) return {};
        } catch (const std::exception&) {
            return {};  // no memory for it now: the program that asked gets nothing
        }
        made_.insert(mimeType, bytes.data());
        return bytes.data();
    }
    return {};
}
