#include "DumpJson.h"

#include <QString>

namespace pelorin::cli {

namespace {

QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

QJsonArray WallsJson(const PelorinState& state) {
    QJsonArray rows;
    for (const auto& row : state.Walls) {
        QJsonArray cells;
        for (const WallCell& cell : row) cells.append(QJsonArray{int(cell.Down), int(cell.Right)});
        rows.append(cells);
    }
    return rows;
}

QJsonArray PathJson(const SolutionList& path) {
    QJsonArray steps;
    for (const TSolutionStep& s : path)
        steps.append(QJsonArray{int(s.X), int(s.Y), int(s.FromX), int(s.FromY), int(s.Dist)});
    return steps;
}

// One letter as the pass drew it: the text, its colour and the font height it had.
struct DrawnLetter {
    QString text;
    bool red = false;
    std::int32_t height = 0;
};

std::vector<DrawnLetter> DrawnLetters(const std::vector<CanvasOp>& ops) {
    std::vector<DrawnLetter> letters;
    Color color = Color::Black;
    std::int32_t height = 0;
    for (const CanvasOp& op : ops) {
        if (op.kind == CanvasOp::Kind::FontColor) color = op.color;
        if (op.kind == CanvasOp::Kind::FontHeight) height = op.v[0];
        if (op.kind == CanvasOp::Kind::TextOut) letters.push_back({Latin1(op.text), color == Color::Red, height});
    }
    return letters;
}

// Rows of W values taken from the letters in drawing order, which is row by row.
template <typename Value>
QJsonValue Grid(const PelorinState& state, const std::vector<DrawnLetter>& letters, Value value) {
    if (!state.ShowLetters || letters.size() != std::size_t(state.W) * std::size_t(state.H)) return QJsonValue();
    QJsonArray rows;
    for (std::int32_t r = 0; r < state.H; ++r) {
        QJsonArray row;
        for (std::int32_t c = 0; c < state.W; ++c) row.append(value(letters[std::size_t(r) * std::size_t(state.W) + std::size_t(c)]));
        rows.append(row);
    }
    return rows;
}

}  // namespace

QJsonArray OpToJson(const CanvasOp& op) {
    using K = CanvasOp::Kind;
    QJsonArray a{QString::fromLatin1(OpName(op.kind))};
    switch (op.kind) {
        case K::PenWidth:
        case K::FontHeight: a.append(op.v[0]); break;
        case K::FontBold: a.append(op.v[0] != 0); break;
        case K::PenColor:
        case K::BrushColor:
        case K::FontColor: a.append(QString::fromLatin1(ColorName(op.color))); break;
        case K::BrushStyle: a.append(op.brush == BrushStyle::Clear ? QStringLiteral("clear") : QStringLiteral("solid")); break;
        case K::FontName: a.append(Latin1(op.text)); break;
        case K::MoveTo:
        case K::LineTo: a.append(op.v[0]); a.append(op.v[1]); break;
        case K::Polyline: {
            QJsonArray points;
            for (const CanvasPoint& p : op.points) points.append(QJsonArray{p.x, p.y});
            a.append(points);
            break;
        }
        case K::Rectangle:
            for (int i = 0; i < 4; ++i) a.append(op.v[i]);
            break;
        case K::TextOut: a.append(op.v[0]); a.append(op.v[1]); a.append(Latin1(op.text)); break;
    }
    return a;
}

QJsonObject DumpObject(const PassFacts& facts, bool withOps) {
    const PelorinState& st = facts.state;
    const std::vector<DrawnLetter> letters = DrawnLetters(facts.ops);
    // The enlarged height alone would not tell when it equals the normal one (tiny cells).
    const std::int32_t scaledHeight = st.HI * st.Zoom;
    const std::int32_t normalHeight = -(scaledHeight / 3), enlargedHeight = -((2 * scaledHeight) / 3);
    const auto enlarged = [&](const DrawnLetter& l) {
        if (normalHeight == enlargedHeight) return l.red && st.ShowSolution;
        return l.height == enlargedHeight;
    };

    QJsonObject o;
    o[QStringLiteral("maze_number")] = st.MazeNumber;
    o[QStringLiteral("caption")] = Latin1(st.Caption);
    o[QStringLiteral("columns")] = st.W;
    o[QStringLiteral("rows")] = st.H;
    o[QStringLiteral("walls")] = WallsJson(st);
    o[QStringLiteral("path")] = PathJson(facts.path);
    o[QStringLiteral("solution_length")] = st.SolutionLength;
    o[QStringLiteral("fitted_message")] = st.ShowMsg ? QJsonValue(Latin1(st.FittedMessage)) : QJsonValue();
    o[QStringLiteral("letters")] = Grid(st, letters, [](const DrawnLetter& l) { return l.text; });
    o[QStringLiteral("highlighted")] = Grid(st, letters, [](const DrawnLetter& l) { return l.red; });
    o[QStringLiteral("enlarged")] = Grid(st, letters, enlarged);
    o[QStringLiteral("next_maze_number")] = facts.nextMazeNumber;
    if (withOps) {
        QJsonArray ops;
        for (const CanvasOp& op : facts.ops) ops.append(OpToJson(op));
        o[QStringLiteral("ops")] = ops;
    }
    return o;
}

}  // namespace pelorin::cli
