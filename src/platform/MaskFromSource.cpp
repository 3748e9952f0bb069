#include "MaskFromSource.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "TranslatableText.h"
#include "Wording.h"

namespace pelorin {

namespace {

// Each cell is drawn as this many pixels across (fewer on large lattices), enough for the
// half-area rule to be read to a few percent.
constexpr int kMaxSamples = 16;
constexpr int kMaxImageSide = 2048;

// The built-in outlines in a unit square.
QPainterPath BuiltInOutline(std::string_view name) {
    QPainterPath path;
    if (SameWord(name, "circle")) {
        path.addEllipse(QRectF(0, 0, 1, 1));
    } else if (SameWord(name, "ring")) {
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(QRectF(0, 0, 1, 1));
        path.addEllipse(QRectF(0.3, 0.3, 0.4, 0.4));
    } else if (SameWord(name, "diamond")) {
        path.addPolygon(QPolygonF({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}, {0.5, 0}}));
    } else if (SameWord(name, "star")) {
        // Five points, one at 12 o'clock; the inner corners far enough out that the arms
        // stay several cells wide.
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 ? 0.23 : 0.5, a = (-90 + 36 * k) * 3.14159265358979323846 / 180;
            star << QPointF(0.5 + r * std::cos(a), 0.52 + r * std::sin(a));
        }
        star << star.front();
        path.addPolygon(star);
    } else if (SameWord(name, "heart")) {
        path.moveTo(0.5, 0.25);
        path.cubicTo(0.5, 0.0, 0.0, -0.05, 0.02, 0.33);
        path.cubicTo(0.05, 0.65, 0.4, 0.8, 0.5, 1.0);
        path.cubicTo(0.6, 0.8, 0.95, 0.65, 0.98, 0.33);
        path.cubicTo(1.0, -0.05, 0.5, 0.0, 0.5, 0.25);
        path.closeSubpath();
    }
    return path;
}

// `size` fitted inside `box`, keeping its proportions, centred.
QRectF FittedInside(QSizeF size, QRectF box) {
    const QSizeF fitted = size.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

void FillPath(QPainter& painter, const QPainterPath& path, QRectF box) {
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty()) return;
    const QRectF target = FittedInside(bounds.size(), box);
    QTransform t;
    t.translate(target.left(), target.top());
    t.scale(target.width() / bounds.width(), target.height() / bounds.height());
    t.translate(-bounds.left(), -bounds.top());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(t.map(path));
}

// The picture `file` cannot be read, for the reason that the platform gives.
MaskSourceError Unreadable(const std::string& file, const QString& why) {
    return MaskSourceError({"MaskFromSource", PELORIN_TEXT("MaskFromSource", "cannot read %1: %2"),
                            {file, why.toStdString()}});
}

void DrawPicture(QPainter& painter, const std::string& file, QRectF box) {
    const QString name = QString::fromStdString(file);
    if (!QFileInfo(name).isFile())
        throw MaskSourceError({"MaskFromSource", PELORIN_TEXT("MaskFromSource", "cannot read %1: no such file"), {file}});
    QFile probe(name);
    if (!probe.open(QIODevice::ReadOnly)) throw Unreadable(file, probe.errorString());
    const QByteArray head = probe.peek(512);
    probe.close();
    if (name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) || head.contains("<svg")) {
        QSvgRenderer svg(name);
        if (!svg.isValid())
            throw MaskSourceError(
                {"MaskFromSource", PELORIN_TEXT("MaskFromSource", "cannot read %1: not a valid SVG picture"), {file}});
        svg.render(&painter, FittedInside(svg.defaultSize().isEmpty() ? QSizeF(1, 1) : QSizeF(svg.defaultSize()), box));
        return;
    }
    QImageReader reader(name);
    const QImage image = reader.read();
    if (image.isNull()) throw Unreadable(file, reader.errorString());
    // Nearest pixels: each cell samples the picture's own pixels, which the half-area
    // rule counts.
    painter.drawImage(FittedInside(image.size(), box), image);
}

}  // namespace

std::shared_ptr<const ShapeMask> MaskFromSource(const MaskSource& source, std::int32_t columns, std::int32_t rows) {
    const int samples = std::clamp(kMaxImageSide / std::max({columns, rows, 1}), 1, kMaxSamples);
    QImage image(columns * samples, rows * samples, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF box(0, 0, image.width(), image.height());
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (source.kind) {
            case MaskSourceKind::Outline: {
                const QPainterPath path = BuiltInOutline(source.value);
                if (path.isEmpty())
                    throw MaskSourceError({"MaskFromSource", PELORIN_TEXT("MaskFromSource", "'%1' is not one of %2"),
                                           {source.value, ListedNames(MaskOutlineTable())}});
                FillPath(painter, path, box);
                break;
            }
            case MaskSourceKind::Text: {
                const QString text = QString::fromUtf8(source.value.data(), qsizetype(source.value.size())).simplified();
                if (text.isEmpty())
                    throw MaskSourceError({"MaskFromSource", PELORIN_TEXT("MaskFromSource", "the text is blank")});
                QFont font;
                font.setBold(true);
                font.setPixelSize(200);
                // Letters drawn close enough to touch, so a word stays one piece.
                font.setLetterSpacing(QFont::AbsoluteSpacing, -24);
                QPainterPath path;
                path.addText(0, 0, font, text);
                FillPath(painter, path, box);
                break;
            }
            case MaskSourceKind::Picture: DrawPicture(painter, source.value, box); break;
        }
    }
    auto mask = std::make_shared<ShapeMask>();
    mask->columns = columns;
    mask->rows = rows;
    mask->origin = source;
    mask->source = source.kind == MaskSourceKind::Picture ? QFileInfo(QString::fromStdString(source.value)).fileName().toStdString()
                                                         : source.value;
    mask->kept.assign(std::size_t(columns) * std::size_t(rows), 0);
    // A cell is kept when more than half its pixels are darker than half luminance.
    bool any = false;
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < columns; ++c) {
            int dark = 0;
            for (int y = 0; y < samples; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(r * samples + y)) + c * samples;
                for (int x = 0; x < samples; ++x) dark += qGray(line[x]) < 128;
            }
            const bool kept = 2 * dark > samples * samples;
            mask->kept[std::size_t(r) * std::size_t(columns) + std::size_t(c)] = kept;
            any = any || kept;
        }
    if (!any)
        throw MaskSourceError({"MaskFromSource", PELORIN_TEXT("MaskFromSource", "the mask leaves no cell of a %1 x %2 maze"),
                               {std::to_string(columns), std::to_string(rows)}});
    return mask;
}

}  // namespace pelorin
