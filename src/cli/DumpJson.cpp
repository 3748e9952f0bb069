#include "DumpJson.h"

#include <QString>

#include "MazeStatistics.h"
#include "ShapeTable.h"

namespace pelorin::cli {

namespace {

QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

QJsonArray WallsJson(const AAWallExists& walls) {
    QJsonArray rows;
    for (const auto& row : walls) {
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

// Rows of W values, one per cell of the letter grid; null when the letters are hidden.
template <typename Value>
QJsonValue LetterGrid(const GeneratedMaze& maze, Value value) {
    if (maze.Letters.empty()) return QJsonValue();
    QJsonArray rows;
    for (std::int32_t r = 0; r < maze.H; ++r) {
        QJsonArray row;
        for (std::int32_t c = 0; c < maze.W; ++c) row.append(value(maze.LetterAt(c, r)));
        rows.append(row);
    }
    return rows;
}

// {"shape": NAME, "cells": [{"centre": [x, y], "neighbours": [ids]}, ...], "entrance": id,
// "exit": id}: centres in drawing units at scale 1 with no pan, neighbours in the shape's
// order.
QJsonObject GridJson(const CellGrid& g) {
    QJsonArray cells;
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        QJsonArray neighbours;
        for (const GridLink& link : g.Links(c)) neighbours.append(link.cell);
        const GridPoint centre = g.centre[std::size_t(c)];
        cells.append(QJsonObject{{QStringLiteral("centre"), QJsonArray{centre.x, centre.y}},
                                 {QStringLiteral("neighbours"), neighbours}});
    }
    return {{QStringLiteral("shape"), QString::fromLatin1(ShapeOf(g.shape).name)},
            {QStringLiteral("cells"), cells},
            {QStringLiteral("entrance"), g.entrance},
            {QStringLiteral("exit"), g.exit}};
}

// The open walls between two cells, in the grid's wall order.
QJsonArray PassagesJson(const CellGrid& g, const std::vector<std::uint8_t>& open) {
    QJsonArray passages;
    for (std::size_t w = 0; w < g.walls.size(); ++w)
        if (open[w] && g.walls[w].b >= 0) passages.append(QJsonArray{g.walls[w].a, g.walls[w].b});
    return passages;
}

QJsonObject StatisticsJson(const GeneratedMaze& maze) {
    const MazeStatistics st = StatisticsOf(maze);
    QJsonObject o;
    for (const StatisticText& t : StatisticTexts(st)) {
        const QString key = QString::fromLatin1(t.key);
        if (t.number)
            o[key] = *t.number;
        else
            o[key] = QString::fromUtf8(t.value.data(), qsizetype(t.value.size()));
    }
    QJsonArray depths;
    for (const std::int32_t count : st.deadEndDepths) depths.append(count);
    o[QStringLiteral("dead_end_depths")] = depths;
    o[QStringLiteral("loops")] = st.loops;
    return o;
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
        case K::Arc:
            for (int i = 0; i < 3; ++i) a.append(op.v[i]);
            a.append(op.degrees[0]);
            a.append(op.degrees[1]);
            break;
    }
    return a;
}

QJsonObject DumpObject(const PelorinState& st, const GeneratedMaze& maze, const std::vector<CanvasOp>* ops,
                       bool withGrid, bool withStatistics) {
    QJsonObject o;
    const bool rectangle = maze.IsRectangle();
    const auto own = [&](const QJsonValue& value) { return rectangle ? value : QJsonValue(); };
    o[QStringLiteral("maze_number")] = st.MazeNumber;
    o[QStringLiteral("caption")] = Latin1(st.Caption);
    o[QStringLiteral("columns")] = own(maze.W);
    o[QStringLiteral("rows")] = own(maze.H);
    o[QStringLiteral("walls")] = own(WallsJson(maze.Walls));
    o[QStringLiteral("path")] = own(PathJson(maze.Solution));
    o[QStringLiteral("solution_length")] = maze.SolutionLength;
    o[QStringLiteral("fitted_message")] = st.Display.ShowMsg ? QJsonValue(Latin1(maze.FittedMessage)) : QJsonValue();
    o[QStringLiteral("letters")] = own(LetterGrid(maze, [](const LetterCell& l) { return QString::fromLatin1(&l.ch, 1); }));
    o[QStringLiteral("highlighted")] = own(LetterGrid(maze, [](const LetterCell& l) { return l.highlighted; }));
    o[QStringLiteral("enlarged")] = own(LetterGrid(maze, [](const LetterCell& l) { return l.enlarged; }));
    if ((withGrid || !rectangle) && maze.Grid) {
        o[QStringLiteral("grid")] = GridJson(*maze.Grid);
        o[QStringLiteral("passages")] = PassagesJson(*maze.Grid, maze.Open);
        QJsonArray path;
        for (const std::int32_t c : maze.PathCells) path.append(c);
        o[QStringLiteral("path_cells")] = path;
    }
    o[QStringLiteral("next_maze_number")] = maze.NextMazeNumber();
    if (withStatistics) o[QStringLiteral("statistics")] = StatisticsJson(maze);
    if (ops) {
        QJsonArray list;
        for (const CanvasOp& op : *ops) list.append(OpToJson(op));
        o[QStringLiteral("ops")] = list;
    }
    return o;
}

}  // namespace pelorin::cli
