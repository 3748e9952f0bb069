#include "SheetPage.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "BookCanvas.h"
#include "PainterSaved.h"
#include "render.h"

namespace pelorin {

namespace {

namespace sp = sheet_points;

void PaintTextLine(QPainter& painter, const SheetBox& box, const QString& text, double size, bool bold,
                   Qt::Alignment alignment) {
    if (box.height <= 0 || text.isEmpty()) return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setBold(bold);
    const QString fitted = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(box.x, box.y, box.width, box.height), int(alignment | Qt::AlignVCenter), fitted);
}

}  // namespace

QString MazeLabel(std::int32_t position, std::int32_t mazeNumber) {
    return QStringLiteral("%1 %2 Maze #%3").arg(position).arg(QChar(0x00B7)).arg(mazeNumber);
}

void PaintSheetHeader(QPainter& painter, const Worksheet& sheet, const SheetPageLayout& layout, bool answerPage) {
    const QString title = answerPage ? QString::fromLatin1(AnswersTitle) : QString::fromStdString(sheet.Title);
    PaintTextLine(painter, layout.title, title, sp::TitleFont, true, Qt::AlignHCenter);
    if (answerPage) return;  // the answer key keeps the lines' places, empty
    PaintTextLine(painter, layout.instructions, QString::fromStdString(sheet.Instructions), sp::TextFont, false,
                  Qt::AlignHCenter);
    PaintTextLine(painter, layout.nameLine, QString::fromLatin1(NameLineText), sp::TextFont, false, Qt::AlignLeft);
}

void PaintSheetMaze(QPainter& painter, const SheetBox& cell, std::int32_t position, const MazeSettings& settings,
                    const DisplayOptions& display, const GeneratedMaze& maze) {
    const MazePlacement place = PlaceMaze(cell, settings.PictureWidthUnits(), settings.PictureHeightUnits());
    if (place.scale > 0) {
        // The layers draw at the whole part of the scale (so that small mazes keep the
        // detail of a larger scale) and the painter does the rest.
        const std::int32_t whole = std::max(1, int(std::floor(place.scale)));
        const PainterSaved saved(painter);
        painter.translate(place.x, place.y);
        painter.scale(place.scale / whole, place.scale / whole);
        BookCanvas canvas(painter);
        DrawLayers(LayerInput{settings, maze, 0, 0}, display, canvas, whole);
    }
    PaintTextLine(painter, place.label, MazeLabel(position, maze.MazeNumber), sp::LabelFont, false, Qt::AlignHCenter);
}

}  // namespace pelorin
