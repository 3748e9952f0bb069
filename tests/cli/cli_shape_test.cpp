// The tool's shapes: --shape and each shape's options, refused where they belong to
// another shape; dump's grid of cells, passages and path cells; a book's recorded shape
// and the bounds no maze of a shape can meet.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include "CliRun.h"

using namespace pelorin::test;

namespace {

QString Fixture(const char* name) { return QStringLiteral(MASK_FIXTURES "/") + QLatin1String(name); }

// Checks a dump's grid: the passages a spanning tree of the cells between neighbours, the
// path from the entrance to the exit along passages. Returns the cell count.
int ExpectTreeAndPath(const QJsonObject& dump) {
    const QJsonObject grid = dump[QStringLiteral("grid")].toObject();
    const QJsonArray cells = grid[QStringLiteral("cells")].toArray();
    const auto neighbours = [&](int a, int b) {
        return cells[a].toObject()[QStringLiteral("neighbours")].toArray().contains(b);
    };
    std::vector<std::vector<int>> joined(std::size_t(cells.size()));
    const QJsonArray passages = dump[QStringLiteral("passages")].toArray();
    EXPECT_EQ(passages.size(), cells.size() - 1);
    for (const QJsonValue& p : passages) {
        const int a = p.toArray()[0].toInt(), b = p.toArray()[1].toInt();
        EXPECT_TRUE(neighbours(a, b) && neighbours(b, a)) << a << " " << b;
        joined[std::size_t(a)].push_back(b);
        joined[std::size_t(b)].push_back(a);
    }
    std::vector<int> seen(std::size_t(cells.size()), 0), todo{grid[QStringLiteral("entrance")].toInt()};
    seen[std::size_t(todo[0])] = 1;
    int reached = 1;
    while (!todo.empty()) {
        const int c = todo.back();
        todo.pop_back();
        for (const int n : joined[std::size_t(c)])
            if (!seen[std::size_t(n)]) {
                seen[std::size_t(n)] = 1;
                ++reached;
                todo.push_back(n);
            }
    }
    EXPECT_EQ(reached, cells.size());
    const QJsonArray path = dump[QStringLiteral("path_cells")].toArray();
    EXPECT_EQ(path.first().toInt(), grid[QStringLiteral("entrance")].toInt());
    EXPECT_EQ(path.last().toInt(), grid[QStringLiteral("exit")].toInt());
    for (qsizetype k = 1; k < path.size(); ++k) {
        const int a = path[k - 1].toInt(), b = path[k].toInt();
        EXPECT_TRUE(passages.contains(QJsonArray{a, b}) || passages.contains(QJsonArray{b, a})) << k;
    }
    EXPECT_EQ(dump[QStringLiteral("solution_length")].toInt(), path.size());
    return int(cells.size());
}

}  // namespace

TEST(CliShape, DumpGivesEveryShapesGridWithTheRectanglesFieldsNull) {
    const struct {
        QStringList args;
        const char* shape;
        int cells;
    } cases[] = {
        {{"--shape", "circle", "--rings", "2"}, "circle", 19},
        {{"--shape", "HEXAGON", "--side", "3"}, "hexagon", 19},  // words in any case
        {{"--shape", "hexagon", "--outline", "Rectangle", "--columns", "5", "--rows", "3"}, "hexagon", 15},
        {{"--shape", "triangle", "--side", "4"}, "triangle", 16},
        {{"--shape", "triangle", "--outline", "rectangle", "--columns", "1", "--rows", "1"}, "triangle", 1},
        // "##.# #.#.": the piece of three at the left, the two single cells dropped.
        {{"--shape", "mask", "--columns", "4", "--rows", "2", "--mask-image", Fixture("cells.png")}, "mask", 3},
        {{"--shape", "mask", "--mask-shape", "Ring"}, "mask", -1},
        {{"--shape", "mask", "--mask-text", "Hi"}, "mask", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(QStringList{"dump", "--maze", "77", "--letters"} + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        const QJsonObject dump = r.Json();
        EXPECT_EQ(dump[QStringLiteral("grid")].toObject()[QStringLiteral("shape")].toString(), QLatin1String(c.shape));
        const int cells = ExpectTreeAndPath(dump);
        if (c.cells >= 0) {
            EXPECT_EQ(cells, c.cells);
        }
        for (const char* own : {"columns", "rows", "walls", "path", "letters", "highlighted", "enlarged"})
            EXPECT_TRUE(dump[QLatin1String(own)].isNull()) << own;
        // Other shapes name themselves after the caption.
        EXPECT_TRUE(dump[QStringLiteral("caption")].toString().endsWith(QStringLiteral(")"))) << r.out.constData();
    }
}

TEST(CliShape, TheRectanglesDumpAddsItsGridOnlyWhenAskedAndItAgreesWithItsOwnFields) {
    const QStringList args{"dump", "--maze", "5", "--columns", "3", "--rows", "2", "--cell-width", "10",
                           "--cell-height", "20", "--left-border", "4", "--top-border", "6"};
    const QJsonObject plain = RunCli(args).Json();
    for (const char* added : {"grid", "passages", "path_cells"}) EXPECT_FALSE(plain.contains(QLatin1String(added)));
    const QJsonObject dump = RunCli(args + QStringList{"--grid"}).Json();
    EXPECT_EQ(ExpectTreeAndPath(dump), 6);
    // Cell 4 is column 1 of row 1: its centre half a cell in.
    EXPECT_EQ(dump[QStringLiteral("grid")].toObject()[QStringLiteral("cells")].toArray()[4].toObject()[QStringLiteral("centre")],
              (QJsonArray{4 + 10 + 5, 6 + 20 + 10}));
    // The path cells are the rectangle's path ([x, y, ...], end cell first) read back.
    const QJsonArray path = dump[QStringLiteral("path")].toArray();
    QJsonArray cells;
    for (qsizetype k = path.size() - 1; k >= 0; --k)
        cells.append(path[k].toArray()[1].toInt() * 3 + path[k].toArray()[0].toInt());
    EXPECT_EQ(dump[QStringLiteral("path_cells")].toArray(), cells);
    for (const char* key : {"maze_number", "caption", "walls", "next_maze_number"}) EXPECT_EQ(dump[QLatin1String(key)], plain[QLatin1String(key)]);
}

TEST(CliShape, OptionsOfAnotherShapeAndBadShapeValuesAreRefusedInOneLine) {
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--rings", "5"}, "--rings: only the circle shape takes it"},
        {{"--shape", "hexagon", "--rings", "5"}, "--rings: only the circle shape takes it"},
        {{"--shape", "circle", "--side", "3"}, "--side: only the hexagon and triangle shapes take it"},
        {{"--shape", "circle", "--outline", "own"}, "--outline: only the hexagon and triangle shapes take it"},
        {{"--shape", "triangle", "--mask-shape", "star"}, "--mask-shape: only the mask shape takes it"},
        {{"--mask-image", "x.png"}, "--mask-image: only the mask shape takes it"},
        {{"--shape", "triangle", "--outline", "rectangle", "--side", "3"}, "--side: only an outline of the shape's own"},
        {{"--shape", "square"}, "--shape: 'square' is not one of rectangle, mask, circle, hexagon, triangle"},
        {{"--shape", "hexagon", "--outline", "round"}, "--outline: 'round' is not one of own, rectangle"},
        {{"--shape", "circle", "--rings", "1"}, "--rings: 1 is out of range (2 to 60)"},
        {{"--shape", "circle", "--rings", "61"}, "--rings: 61 is out of range (2 to 60)"},
        {{"--shape", "hexagon", "--side", "1"}, "--side: 1 is out of range (2 to 60)"},
        {{"--shape", "mask"}, "--shape mask: the mask needs a source"},
        {{"--shape", "mask", "--mask-shape", "star", "--mask-text", "A"}, "--mask-text: a mask has one source"},
        {{"--shape", "mask", "--mask-shape", "moon"}, "--mask-shape: 'moon' is not one of circle, heart, star"},
        {{"--shape", "mask", "--mask-text", "  "}, "--mask-text: the text is blank"},
        {{"--shape", "mask", "--mask-image", Fixture("blank.png")}, "--mask-image: the mask leaves no cell of a 24 x 18 maze"},
        {{"--shape", "mask", "--mask-image", Fixture("missing.png")}, "--mask-image: cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(QStringList{"info"} + c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("pelorin-cli: " + QByteArray(c.says))) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    }
    // On each bound: the smallest and largest circle and side.
    for (const QStringList& ok : {QStringList{"--shape", "circle", "--rings", "2"}, QStringList{"--shape", "circle", "--rings", "60"},
                                  QStringList{"--shape", "triangle", "--side", "2"}, QStringList{"--shape", "hexagon", "--side", "60"}}) {
        const CliResult r = RunCli(QStringList{"info", "--maze", "1"} + ok);
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    }
}

TEST(CliShape, ABookRecordsItsShapeAndRefusesBoundsNoMazeOfItMeets) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    const CliResult made = RunCli({"sheet", "--maze", "9", "--shape", "hexagon", "--side", "3", "--count", "2", pdf});
    ASSERT_EQ(made.exitCode, 0) << made.err.constData();
    const QString xmp = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {"-meta", pdf}).out);
    EXPECT_TRUE(xmp.contains(QStringLiteral("--algorithm hunt --shape hexagon --side 3 --outline own --no-auto-correct")))
        << xmp.toStdString();
    // A circle of 2 rings has 19 cells, and its shortest way runs through 3 of them.
    const CliResult tooLong =
        RunCli({"sheet", "--shape", "circle", "--rings", "2", "--min-solution-length", "20", pdf});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_TRUE(tooLong.err.contains("a circle maze of 19 cells can have, 19 cells")) << tooLong.err.constData();
    EXPECT_EQ(RunCli({"sheet", "--shape", "circle", "--rings", "2", "--min-solution-length", "19", "--count", "1", pdf})
                  .exitCode, 0);
    const CliResult tooShort =
        RunCli({"sheet", "--shape", "circle", "--rings", "2", "--max-solution-length", "2", pdf});
    EXPECT_EQ(tooShort.exitCode, 2);
    EXPECT_TRUE(tooShort.err.contains("can have, 3 cells")) << tooShort.err.constData();
}
