// The preflight of a book's PDF: small PDFs written here, each made to break one rule, and
// the books SheetBook makes, which pass.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "SheetOutput.h"
#include "SheetPreflight.h"
#include "TestNames.h"

using namespace pelorin;

namespace {

// One page of a hand-made PDF: its size in points, its content stream and the entries of
// its resource dictionary.
struct FixturePage {
    double width = 200, height = 300;
    std::string content;
    std::string resources;
};

// A PDF of the pages, its objects in order with a cross-reference table that counts their
// bytes, as any reader takes it.
QByteArray MakePdf(const std::vector<FixturePage>& pages) {
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    for (const FixturePage& page : pages) {
        const std::size_t pageObject = objects.size() + 1, contentObject = objects.size() + 2;
        kids += std::to_string(pageObject) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(page.width) + " " +
                          std::to_string(page.height) + "] /Resources << " + page.resources + " >> /Contents " +
                          std::to_string(contentObject) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(page.content.size()) + " >>\nstream\n" + page.content +
                          "\nendstream");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return QByteArray::fromStdString(pdf);
}

// Pages of 200 x 300 points, or 209 x 318 with a bleed at the top, the bottom and the
// outside edge (the right of page 1, the left of page 2), a safe margin of 18 points.
PreflightRules FixtureRules(bool bleed) {
    const PageSizePoints page = bleed ? PageSizePoints{209, 318} : PageSizePoints{200, 300};
    return {page, [bleed](std::int32_t index) {
                PageFrame frame;
                frame.rightHand = index % 2 == 0;
                const double b = bleed ? 9 : 0;
                frame.trim = {frame.rightHand ? 0 : b, b, 200, 300};
                frame.safe = {frame.trim.x + 18, frame.trim.y + 18, 200 - 36, 300 - 36};
                return frame;
            }};
}

struct Fixture {
    const char* what;
    std::vector<FixturePage> pages;
    bool bleed;
    const char* problem;  // null: it passes
    bool colour;
};
void PrintTo(const Fixture& f, std::ostream* os) { *os << f.what; }

const char* const kInside = "0 g 60 100 80 100 re f";  // a black box well within the safe area
const std::string kTransparent = "/ExtGState << /Half << /Type /ExtGState /ca 0.5 >> >>";

class SheetPreflightTest : public ::testing::TestWithParam<Fixture> {};

TEST_P(SheetPreflightTest, PassesABookAndNamesTheFirstRuleBroken) {
    const Fixture& f = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fixture.pdf"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(MakePdf(f.pages));
    }
    const PreflightRules rules = FixtureRules(f.bleed);
    const PreflightResult result = PreflightPdf(file, rules);
    EXPECT_EQ(result.passed, f.problem == nullptr) << result.problem.toStdString();
    if (f.problem)
        EXPECT_TRUE(result.problem.startsWith(QString::fromLatin1(f.problem))) << result.problem.toStdString();
    else
        EXPECT_EQ(result.colour, f.colour);
    EXPECT_TRUE(PreflightLine(result, rules).startsWith(f.problem ? QStringLiteral("preflight failed: ")
                                                                  : QStringLiteral("preflight passed: ")));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SheetPreflightTest,
    ::testing::Values(
        Fixture{"black and gray", {{200, 300, std::string(kInside) + " 0.3 g 60 40 80 40 re f", ""}}, false, nullptr,
                false},
        Fixture{"the highlight's red", {{200, 300, "1 0 0 rg 60 100 80 100 re f", ""}}, false, nullptr, true},
        Fixture{"another colour", {{200, 300, "0 0 1 rg 60 100 80 100 re f", ""}}, false,
                "page 1: ink of colour #0000ff", false},
        Fixture{"a pale red", {{200, 300, "1 0.5 0.5 rg 60 100 80 100 re f", ""}}, false, "page 1: ink of colour #ff8080",
                false},
        Fixture{"an opacity", {{200, 300, std::string("/Half gs ") + kInside, kTransparent}}, false,
                "page 1: the graphics state Half makes ink transparent (opacity 0.5)", false},
        Fixture{"a blend mode", {{200, 300, kInside, "/ExtGState << /M << /BM /Multiply >> >>"}}, false,
                "page 1: the graphics state M blends its ink", false},
        Fixture{"a soft mask",
                {{200, 300, kInside, "/ExtGState << /S << /SMask << /S /Luminosity /G 9 0 R >> >> >>"}}, false,
                "page 1: the graphics state S has a soft mask", false},
        Fixture{"opaque states", {{200, 300, kInside, "/ExtGState << /O << /ca 1 /CA 1 /SMask /None /BM /Normal >> >>"}},
                false, nullptr, false},
        Fixture{"a font not embedded",
                {{200, 300, "BT /F1 12 Tf 60 150 Td (Maze) Tj ET",
                  "/Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >>"}},
                false, "page 1: the font Helvetica is not embedded", false},
        Fixture{"pages of two sizes", {{200, 300, kInside, ""}, {210, 300, kInside, ""}}, false,
                "page 2: the page is 210 x 300 pt where every page of the book is 200 x 300 pt", false},
        Fixture{"a page of another size", {{300, 200, kInside, ""}}, false, "page 1: the page is 300 x 200 pt", false},
        Fixture{"ink in the safe margin", {{200, 300, "0 g 5 100 8 20 re f", ""}}, false,
                "page 1: ink in the safe margin at (", false},
        Fixture{"ink on the safe margin's edge", {{200, 300, "0 g 18 18 164 264 re f", ""}}, false, nullptr, false},
        Fixture{"ink a point over it", {{200, 300, "0 g 17 18 165 264 re f", ""}}, false,
                "page 1: ink in the safe margin at (17, ", false},
        Fixture{"ink in the bleed of a right-hand page", {{209, 318, "0 g 203 100 4 20 re f", ""}}, true,
                "page 1: ink in the bleed at (203, ", false},
        Fixture{"ink in the bleed of a left-hand page",
                {{209, 318, "0 g 70 100 60 100 re f", ""}, {209, 318, "0 g 2 100 4 20 re f", ""}}, true,
                "page 2: ink in the bleed at (2, ", false},
        // The left edge is the bleed of a left-hand page but the trimmed page of a right-hand one.
        Fixture{"ink at the left edge of a right-hand page", {{209, 318, "0 g 2 100 4 20 re f", ""}}, true,
                "page 1: ink in the safe margin at (2, ", false}),
    NamedByWhat);

TEST(SheetPreflight, WhatIsNoPdfIsNamed) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("not.pdf"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("not a PDF at all\n");
    }
    const PreflightResult result = PreflightPdf(file, FixtureRules(false));
    EXPECT_FALSE(result.passed);
    EXPECT_TRUE(result.problem.startsWith(QStringLiteral("the PDF cannot be read"))) << result.problem.toStdString();
    EXPECT_FALSE(PreflightPdf(dir.filePath(QStringLiteral("none.pdf")), FixtureRules(false)).passed);
}

// Books as the book makes them pass, with the bleed, a gutter, page numbers, marks and
// the highlight's red, and the line says what was found.
TEST(SheetPreflight, BooksPassAndTheLineSaysSo) {
    QTemporaryDir dir;
    Worksheet sheet;
    sheet.Count = 3;
    sheet.Paper = "6x9";
    sheet.Bleed = true;
    sheet.MarginMm = 10;
    sheet.GutterAuto = true;
    sheet.PageNumbers = true;
    sheet.Marks = true;
    sheet.Answers = true;
    sheet.AnswersPerPage = 4;
    sheet.Display.ShowLetters = true;
    sheet.Display.ShowMsg = true;
    sheet.Display.Hilight = true;
    sheet.Display.Message = "HELLO";
    const QString file = dir.filePath(QStringLiteral("book.pdf"));
    ASSERT_EQ(WriteSheetPdf(sheet, file, QStringLiteral("test"), nullptr).status, SheetWriteResult::Status::Written);
    const PreflightRules rules = PreflightRulesFor(sheet);
    std::int32_t told = 0;
    const PreflightResult result = PreflightPdf(file, rules, [&](std::int32_t done, std::int32_t total) {
        EXPECT_EQ(done, told + 1);
        EXPECT_EQ(total, 4);
        told = done;
        return true;
    });
    ASSERT_TRUE(result.passed) << result.problem.toStdString();
    EXPECT_EQ(told, 4);
    EXPECT_EQ(PreflightLine(result, rules),
              QStringLiteral("preflight passed: 4 pages of 6.125 x 9.25 in, fonts embedded, black, gray and red ink "
                             "(colour is used), nothing in the bleed or the safe margin"));
}

}  // namespace
