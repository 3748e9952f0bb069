// The letter grid: which character each cell gets, which are red or enlarged, where the
// text goes, and the draws the layer takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "PelorinState.h"

using namespace pelorin;

namespace {

struct DrawnLetter {
    std::int32_t x, y;
    char ch;
    bool red;
    std::int32_t fontHeight;
};

// The characters a pass drew, in drawing order, with their colour and font height.
std::vector<DrawnLetter> Letters(const RecordingCanvas& rec) {
    std::vector<DrawnLetter> out;
    bool red = false;
    std::int32_t height = 0;
    for (const auto& op : rec.ops) {
        if (op.kind == CanvasOp::Kind::FontColor) red = op.color == Color::Red;
        if (op.kind == CanvasOp::Kind::FontHeight) height = op.v[0];
        if (op.kind == CanvasOp::Kind::TextOut) out.push_back({op.v[0], op.v[1], op.text[0], red, height});
    }
    return out;
}

std::string Text(const std::vector<DrawnLetter>& letters) {
    std::string s;
    for (const auto& l : letters) s += l.ch;
    return s;
}

// The 3 by 2 maze of maze number 1 (hunt): path (0,0) (1,0) (2,0) (2,1).
struct SmallMaze : ::testing::Test {
    RandomSource rng;
    PelorinState st{rng};
    RecordingCanvas rec;
    void SetUp() override {
        st.FormCreateWithMaze(1);
        st.Settings.W = 3;
        st.Settings.H = 2;
        st.ResizeGrids();
        st.Display.ShowLetters = true;
    }
};

}  // namespace

TEST_F(SmallMaze, RandomLettersWithTheMessageHidden) {
    st.Display.Message = "A";                     // a message that is not shown is neither
    st.Display.Hilight = st.Display.ShowSolution = true;  // written nor highlighted nor enlarged
    st.DrawMaze(rec, 1);
    const auto letters = Letters(rec);
    EXPECT_EQ(Text(letters), "ikt" "ehg");
    for (const auto& l : letters) {
        EXPECT_FALSE(l.red);
        EXPECT_EQ(l.fontHeight, -12);
    }
    EXPECT_EQ(rng.State(), 2996491197u);
}

TEST_F(SmallMaze, MessageAlongThePathWithHighlightAndEnlargement) {
    st.Display.Message = "A";
    st.Display.ShowMsg = true;
    const struct { bool hilight, solution; std::int32_t messageHeight; bool red; } cases[] = {
        {false, false, -12, false}, {false, true, -12, false}, {true, false, -12, true}, {true, true, -24, true}};
    for (const auto& c : cases) {
        st.Display.Hilight = c.hilight;
        st.Display.ShowSolution = c.solution;
        rec.ops.clear();
        st.DrawMaze(rec, 1);
        EXPECT_EQ(st.Pass.FittedMessage, " A i");
        EXPECT_EQ(st.MessageStart(), 2);
        const auto letters = Letters(rec);
        EXPECT_EQ(Text(letters), " A " "hgi");
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const bool isMessage = i == 1;
            EXPECT_EQ(letters[i].red, isMessage && c.red) << i;
            EXPECT_EQ(letters[i].fontHeight, isMessage ? c.messageHeight : -12) << i;
        }
        EXPECT_EQ(rng.State(), 3083712891u);
        EXPECT_EQ(st.Caption, "Pelorin Generator - Maze #1 (Message:  A i)");
    }
}

TEST_F(SmallMaze, EachCellCentresItsCharacterWithTruncatingDivision) {
    st.Settings.WI = 2;  // character 7 wide in a 2-unit cell: (2 - 7) / 2 = -2, toward zero
    st.DrawMaze(rec, 1);
    const auto letters = Letters(rec);
    ASSERT_EQ(letters.size(), 6u);
    EXPECT_EQ(letters[0].x, 23 - 2);
    EXPECT_EQ(letters[0].y, 23 + 12);
    EXPECT_EQ(letters[4].x, 23 + 2 - 2);
    EXPECT_EQ(letters[4].y, 23 + 36 + 12);
}

TEST_F(SmallMaze, SetsTheFontBeforeEveryCharacter) {
    st.DrawMaze(rec, 3);
    const auto lines = rec.Lines();
    const std::vector<std::string> firstCell = {"brush_style clear", "font_name Courier New", "font_height -36",
                                                "font_bold 1", "font_color black"};
    auto it = std::find(lines.begin(), lines.end(), "brush_style clear");
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(std::vector<std::string>(it, it + 5), firstCell);
    EXPECT_TRUE(it[5].starts_with("text_out "));
}

TEST(LetterLayer, FontHeightsFollowTheScaledCellHeight) {
    const struct { std::int32_t hi, scale, normal, enlarged; } cases[] = {
        {36, 1, -12, -24}, {36, 3, -36, -72}, {1, 1, 0, 0}, {2, 1, 0, -1}, {36, 0, 0, 0}};
    for (const auto& c : cases) {
        RandomSource rng;
        PelorinState st(rng);
        st.FormCreateWithMaze(1);
        st.Settings.W = 3;
        st.Settings.H = 2;
        st.Settings.HI = c.hi;
        st.ResizeGrids();
        st.Display.ShowLetters = st.Display.ShowMsg = st.Display.Hilight = st.Display.ShowSolution = true;
        st.Display.Message = std::string(1, 'A');  // (a literal assignment trips a GCC 12 -Wrestrict false positive here)
        RecordingCanvas rec;
        st.DrawMaze(rec, c.scale);
        const auto letters = Letters(rec);
        EXPECT_EQ(letters[0].fontHeight, c.normal) << c.hi << " x" << c.scale;
        EXPECT_EQ(letters[1].fontHeight, c.enlarged) << c.hi << " x" << c.scale;
    }
}

TEST(LetterLayer, BlankMessageIsNotWrittenButItsCellsAreHighlighted) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(5);
    st.Settings.W = 20;  // one row: the path is all 20 cells
    st.Settings.H = 1;
    st.ResizeGrids();
    st.Display.ShowLetters = st.Display.ShowMsg = st.Display.Hilight = true;
    st.Display.Message = "   ";
    RecordingCanvas rec;
    st.DrawMaze(rec, 1);

    const auto letters = Letters(rec);
    ASSERT_EQ(letters.size(), 20u);
    for (std::size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(letters[i].red, i >= 8 && i <= 10) << i;
    EXPECT_EQ(st.MessageStart(), 9);
}

TEST(LetterLayer, HighlightFollowsThePathBeyondPosition255) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(123456789);
    st.Settings.W = st.Settings.H = 100;
    st.Settings.Algorithm = algBacktracking;  // a path of 2497 cells
    st.ResizeGrids();
    st.Display.ShowLetters = st.Display.ShowMsg = st.Display.Hilight = st.Display.ShowSolution = true;
    st.Display.Message = "XYZ";
    st.View.OffsetX = st.View.OffsetY = 0;
    RecordingCanvas rec;
    st.DrawMaze(rec, 1);
    ASSERT_EQ(st.Pass.SolutionLength, 2497);
    const std::int32_t s0 = st.MessageStart();
    ASSERT_EQ(s0, 1248);
    const auto letters = Letters(rec);
    std::string red;
    for (std::int32_t r = 0; r < 100; ++r)
        for (std::int32_t c = 0; c < 100; ++c) {
            const auto& l = letters[std::size_t(r * 100 + c)];
            if (l.red) {
                red += l.ch;
                const std::int32_t pos = st.Pass.PathIndex[std::size_t(r)][std::size_t(c)];
                EXPECT_TRUE(pos >= s0 && pos < s0 + 3) << r << "," << c;
                EXPECT_EQ(l.fontHeight, -24);
            }
        }
    std::sort(red.begin(), red.end());
    EXPECT_EQ(red, "XYZ");
}
