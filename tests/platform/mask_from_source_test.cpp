// Masks from their sources: small PNG and SVG fixtures whose cells are darker or lighter
// than half and more or less than half covered, the built-in outlines, a text, and the
// sources that give no mask.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "MaskFromSource.h"
#include "MaskGrid.h"

using namespace pelorin;

namespace {

std::string Fixture(const char* name) { return std::string(MASK_FIXTURES) + "/" + name; }

// The flags as rows of '#' and '.'.
std::string Drawn(const ShapeMask& m) {
    std::string out;
    for (std::int32_t r = 0; r < m.rows; ++r) {
        if (r) out += ' ';
        for (std::int32_t c = 0; c < m.columns; ++c) out += m.kept[std::size_t(r * m.columns + c)] ? '#' : '.';
    }
    return out;
}

bool Kept(const ShapeMask& m, double x, double y) {
    return m.kept[std::size_t(std::int32_t(y * m.rows) * m.columns + std::int32_t(x * m.columns))] != 0;
}

}  // namespace

TEST(MaskFromSource, PicturesKeepCellsMoreThanHalfDarkerThanHalfLuminanceOnWhite) {
    // PNG: black; grey 0x70 (kept) over 0x90 (not); transparent black (white) over black
    // at alpha 200 (kept); three quarters black (kept) over exactly half (not kept).
    const auto png = MaskFromSource({MaskSourceKind::Picture, Fixture("cells.png")}, 4, 2);
    EXPECT_EQ(Drawn(*png), "##.# #.#.");
    EXPECT_EQ(png->source, "cells.png");
    // SVG: 40% and 60% of a cell covered, grey #777 and black at opacity 0.3.
    const auto svg = MaskFromSource({MaskSourceKind::Picture, Fixture("cells.svg")}, 4, 2);
    EXPECT_EQ(Drawn(*svg), "#.#. ##..");
    // A picture keeps its proportions, centred: the 2:1 PNG over 4 x 4 cells fills the
    // middle two rows.
    EXPECT_EQ(Drawn(*MaskFromSource({MaskSourceKind::Picture, Fixture("cells.png")}, 4, 4)), ".... ##.# #.#. ....");
}

TEST(MaskFromSource, BuiltInOutlinesAndTextFillTheLattice) {
    const struct {
        const char* name;
        bool centre;
        double lo, hi;  // the kept share of the cells
    } outlines[] = {
        {"circle", true, 0.74, 0.83},  // pi / 4
        {"ring", false, 0.55, 0.70},   // pi / 4 less the hole
        {"diamond", true, 0.45, 0.55},
        {"star", true, 0.20, 0.40},
        {"HEART", true, 0.45, 0.75},   // names in any case
    };
    for (const auto& o : outlines) {
        SCOPED_TRACE(o.name);
        const auto m = MaskFromSource({MaskSourceKind::Outline, o.name}, 30, 30);
        EXPECT_EQ(Kept(*m, 0.5, 0.5), o.centre);
        EXPECT_FALSE(Kept(*m, 0.01, 0.01));
        EXPECT_FALSE(Kept(*m, 0.99, 0.01));
        std::size_t kept = 0;
        for (const std::uint8_t k : m->kept) kept += k;
        EXPECT_GT(double(kept) / 900, o.lo);
        EXPECT_LT(double(kept) / 900, o.hi);
        // One piece: nothing is dropped.
        EXPECT_EQ(LargestPiece(30, 30, m->kept), m->kept);
    }
    // A text: "L" fitted across a wide lattice: its stem and foot kept, the space above
    // the foot not.
    const auto l = MaskFromSource({MaskSourceKind::Text, "L"}, 40, 20);
    std::int32_t left = 40, right = -1;
    for (std::int32_t r = 0; r < 20; ++r)
        for (std::int32_t c = 0; c < 40; ++c)
            if (l->kept[std::size_t(r * 40 + c)]) {
                left = std::min(left, c);
                right = std::max(right, c);
            }
    ASSERT_LT(left, right);
    const double x0 = (left + 0.5) / 40, x1 = (right + 0.5) / 40;
    EXPECT_TRUE(Kept(*l, x0, 0.5));          // the stem
    EXPECT_TRUE(Kept(*l, x1, 0.9));          // the foot's end
    EXPECT_FALSE(Kept(*l, x1, 0.3));         // above the foot
    EXPECT_NEAR((x0 + x1) / 2, 0.5, 0.05);   // centred
}

TEST(MaskFromSource, SourcesWithoutAMaskAreRefusedInOneLine) {
    QTemporaryDir dir;
    const std::string broken = dir.filePath(QStringLiteral("broken.png")).toStdString();
    {
        QFile f(QString::fromStdString(broken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const struct {
        const char* name;
        MaskSource source;
        const char* says;
    } cases[] = {
        {"white picture", {MaskSourceKind::Picture, Fixture("blank.png")}, "the mask leaves no cell of a 5 x 3 maze"},
        {"no file", {MaskSourceKind::Picture, Fixture("none.png")}, "no such file"},
        {"not a picture", {MaskSourceKind::Picture, broken}, "cannot read"},
        {"blank text", {MaskSourceKind::Text, " \t "}, "the text is blank"},
        {"unknown outline", {MaskSourceKind::Outline, "moon"}, "'moon' is not one of circle, heart, star, diamond, ring"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            MaskFromSource(c.source, 5, 3);
            ADD_FAILURE() << "accepted";
        } catch (const MaskSourceError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}
