#pragma once
#include <QMap>
#include <QMimeData>

#include "PelorinState.h"

// The picture on the clipboard, offered as PNG and SVG only, each drawn when a program
// first asks for it and kept only in its compressed form: a large picture holds no image
// memory while it waits, and no other image format is made from it.
class TPictureMimeData : public QMimeData {
public:
    // Draws what `state` shows at `scale`, borders included, with the pan offsets at zero;
    // the state is copied, with a random source of its own, so later changes to the
    // window and its random source are not the clipboard's.
    TPictureMimeData(const pelorin::PelorinState& state, std::int32_t scale);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

    // The formats drawn so far.
    QStringList Made() const { return made_.keys(); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    mutable pelorin::RandomSource random_;
    mutable pelorin::PelorinState state_;
    std::int32_t scale_;
    mutable QMap<QString, QByteArray> made_;
};

// The clipboard formats of the picture.
inline constexpr const char* PngMimeType = "image/png";
inline constexpr const char* SvgMimeType = "image/svg+xml";
