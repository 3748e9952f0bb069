#include "SheetPage.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "BookCanvas.h"
#include "Difficulty.h"
#include "PainterSaved.h"
#include "render.h"

namespace pelorin {

namespace {

namespace sp = sheet_points;

QFont PageFont(double size, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setBold(bold);
    return font;
}

// `ligatures` false keeps the PDF's text as it was written ("difficulty", not with an
// "ffi" sign), for a search and a copy of a maze's label.
void PaintTextLine(QPainter& painter, const SheetBox& box, const QString& text, double size, bool bold,
                   Qt::Alignment alignment, bool ligatures = true) {
    if (box.height <= 0 || text.isEmpty()) return;
    QFont font = PageFont(size, bold);
    if (!ligatures) font.setStyleStrategy(QFont::PreferNoShaping);
    const QString fitted = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(box.x, box.y, box.width, box.height), int(alignment | Qt::AlignVCenter), fitted);
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// "3 · " and the language's words with their number.
QString PositionLabel(std::int32_t position, const char* words, std::int32_t number) {
    return QStringLiteral("%1 %2 ").arg(position).arg(QChar(0x00B7)) + QString::fromUtf8(words).arg(number);
}

// " · difficulty 4.5 ★★★☆☆", the grade with the language's word and decimal mark.
QString GradeLabel(const BookLanguage& language, double difficulty) {
    const QString grade = Utf8(DifficultyText(difficulty)).replace(QLatin1Char('.'), QLatin1Char(language.decimalMark));
    return QStringLiteral(" %1 ").arg(QChar(0x00B7)) + QString::fromUtf8(language.difficultyLabel).arg(grade) +
           QLatin1Char(' ') + Utf8(DifficultyStarLine(difficulty));
}

}  // namespace

QString MazeLabel(const BookLanguage& language, std::int32_t position, std::int32_t mazeNumber,
                  std::optional<double> difficulty) {
    const QString label = PositionLabel(position, language.mazeLabel, mazeNumber);
    return difficulty ? label + GradeLabel(language, *difficulty) : label;
}

QString AnswerLabel(const BookLanguage& language, std::int32_t position, std::int32_t pageNumber) {
    return PositionLabel(position, language.answerLabel, pageNumber);
}

void PaintSheetHeader(QPainter& painter, const Worksheet& sheet, const SheetPageLayout& layout, const SheetType& type,
                      bool answerPage) {
    const QString title = Utf8(answerPage ? sheet.AnswersTitle : sheet.Title);
    PaintTextLine(painter, layout.title, title, type.titleFont, true, Qt::AlignHCenter);
    if (answerPage) return;
    PaintTextLine(painter, layout.instructions, Utf8(sheet.Instructions), type.textFont, false, Qt::AlignHCenter);
    PaintTextLine(painter, layout.nameLine, QString::fromUtf8(BookLanguageOf(sheet.Language).nameLine), type.textFont,
                  false, Qt::AlignLeft);
}

void PaintPageNumber(QPainter& painter, const SheetPageLayout& layout, const SheetType& type, std::int32_t number) {
    PaintTextLine(painter, layout.footer, QString::number(number), type.footerFont, false,
                  layout.numberAtRight ? Qt::AlignRight : Qt::AlignLeft);
}

void PaintSheetMaze(QPainter& painter, const MazeOnPage& look, const MazeSettings& settings,
                    const DisplayOptions& display, const GeneratedMaze& maze) {
    const MazePlacement& place = look.place;
    if (place.scale > 0) {
        // The layers draw at the whole part of the scale (so that small mazes keep the
        // detail of a larger scale) and the painter does the rest.
        const std::int32_t whole = std::max(1, int(std::floor(place.scale)));
        const PainterSaved saved(painter);
        painter.translate(place.x, place.y);
        painter.scale(place.scale / whole, place.scale / whole);
        BookCanvas canvas(painter);
        const MazeSettings drawn = look.largePrint ? LargePrintSettings(settings, place.scale) : settings;
        if (look.largePrint) canvas.SetLargeLetters(LargePrintLetterMm * sp::PerMillimetre * whole / place.scale);
        DrawLayers(LayerInput{drawn, maze, 0, 0}, display, canvas, whole);
    }
    PaintTextLine(painter, place.label, look.label, look.labelFont, false, Qt::AlignHCenter, false);
}

void PaintStartAndFinish(QPainter& painter, const MazePlacement& place, const MazeSettings& settings,
                         const MazeOpening& entrance, const MazeOpening& exit, const SheetType& type, bool largePrint,
                         const BookLanguage& language) {
    if (place.scale <= 0) return;
    const double em = type.markFont;
    const double width = largePrint ? LargePrintWallMm * sp::PerMillimetre : em / 10;
    const PainterSaved saved(painter);
    for (const bool start : {true, false}) {
        const MarkPlacement mark = PlaceMark(place, settings, start ? entrance : exit, start, em);
        // A shaft up to the head, and a filled head: a clear arrow at any width.
        const double direction = mark.toX > mark.fromX ? 1 : -1;
        const double headLength = std::max(0.5 * em, 2.5 * width), headHalf = std::max(0.3 * em, 1.5 * width);
        const double baseX = mark.toX - direction * headLength;
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(mark.fromX, mark.fromY), QPointF(baseX, mark.toY));
        QPainterPath head;
        head.moveTo(mark.toX, mark.toY);
        head.lineTo(baseX, mark.toY - headHalf);
        head.lineTo(baseX, mark.toY + headHalf);
        head.closeSubpath();
        painter.fillPath(head, Qt::black);
        PaintTextLine(painter, mark.word, QString::fromUtf8(start ? language.start : language.finish), em, false,
                      mark.wordRightAligned ? Qt::AlignRight : Qt::AlignLeft);
    }
}

}  // namespace pelorin
