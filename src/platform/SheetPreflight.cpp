#include "SheetPreflight.h"

#include <cmath>
#include <memory>
#include <set>

#include <QColor>
#include <QFile>
#include <QImage>

#include <poppler-qt6.h>
// qpdf's JSON header does not compile with clang 14 in C++20 mode (a vector of an
// incomplete type), so the fuzzers' clang tree, which never checks a book, leaves the
// structure check out; every other tree has it.
#ifndef PELORIN_PREFLIGHT_WITHOUT_QPDF
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#endif

#include "SheetPlan.h"

namespace pelorin {

namespace {

#ifndef PELORIN_PREFLIGHT_WITHOUT_QPDF
// The PDF's structure: the fonts, the transparency and the page sizes, found in the
// resources of every page and of the forms they draw, each object looked at once.
class StructureCheck {
public:
    // What is wrong with the page (from 0), or nothing.
    QString Page(QPDFPageObjectHelper& page, std::int32_t index, const PageSizePoints& expected) {
        QPDFObjectHandle box = page.getAttribute("/MediaBox", false);
        if (!box.isArray() || box.getArrayNItems() != 4) return At(index, QStringLiteral("it has no page size"));
        double corners[4];
        for (int i = 0; i < 4; ++i) {
            QPDFObjectHandle n = box.getArrayItem(i);
            if (!n.isNumber()) return At(index, QStringLiteral("its page size is no number"));
            corners[i] = n.getNumericValue();
        }
        const double width = std::abs(corners[2] - corners[0]), height = std::abs(corners[3] - corners[1]);
        constexpr double kSlack = 0.01;
        if (std::abs(width - expected.width) > kSlack || std::abs(height - expected.height) > kSlack)
            return At(index, QStringLiteral("the page is %1 x %2 pt where every page of the book is %3 x %4 pt")
                                 .arg(width)
                                 .arg(height)
                                 .arg(expected.width)
                                 .arg(expected.height));
        QPDFObjectHandle group = page.getObjectHandle().getKey("/Group");
        if (IsTransparencyGroup(group)) return At(index, QStringLiteral("the page is a transparency group"));
        const QString problem = Resources(page.getAttribute("/Resources", false));
        return problem.isEmpty() ? problem : At(index, problem);
    }

private:
    static QString At(std::int32_t index, const QString& problem) {
        return QStringLiteral("page %1: %2").arg(index + 1).arg(problem);
    }
    // A PDF name without its slash.
    static QString Named(const std::string& name) {
        return QString::fromStdString(name.starts_with('/') ? name.substr(1) : name);
    }

    bool Seen(QPDFObjectHandle object) {
        // Direct objects have no number: look at them each time.
        const QPDFObjGen id = object.getObjGen();
        return id.getObj() != 0 && !seen_.insert({id.getObj(), id.getGen()}).second;
    }

    static bool IsTransparencyGroup(QPDFObjectHandle group) {
        return group.isDictionary() && group.getKey("/S").isNameAndEquals("/Transparency");
    }

    QString Resources(QPDFObjectHandle resources) {
        if (!resources.isDictionary() || Seen(resources)) return {};
        for (auto& [name, font] : resources.getKey("/Font").getDictAsMap()) {
            QPDFObjectHandle base = font.getKey("/BaseFont");
            if (const QString problem = Font(Named(base.isName() ? base.getName() : name), font); !problem.isEmpty())
                return problem;
        }
        for (auto& [name, state] : resources.getKey("/ExtGState").getDictAsMap())
            if (const QString problem = GraphicsState(Named(name), state); !problem.isEmpty()) return problem;
        for (auto& [name, object] : resources.getKey("/XObject").getDictAsMap())
            if (const QString problem = XObject(Named(name), object); !problem.isEmpty()) return problem;
        return {};
    }

    QString Font(const QString& name, QPDFObjectHandle font) {
        if (!font.isDictionary() || Seen(font)) return {};
        QPDFObjectHandle subtype = font.getKey("/Subtype");
        if (subtype.isNameAndEquals("/Type3")) return Resources(font.getKey("/Resources"));  // glyphs drawn in the file
        QPDFObjectHandle described = font;
        if (subtype.isNameAndEquals("/Type0")) {
            QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
            if (!descendants.isArray() || descendants.getArrayNItems() < 1)
                return QStringLiteral("the font %1 has no glyphs").arg(name);
            described = descendants.getArrayItem(0);
        }
        QPDFObjectHandle descriptor = described.getKey("/FontDescriptor");
        for (const char* file : {"/FontFile", "/FontFile2", "/FontFile3"})
            if (descriptor.isDictionary() && descriptor.getKey(file).isStream()) return {};
        return QStringLiteral("the font %1 is not embedded").arg(name);
    }

    static QString GraphicsState(const QString& name, QPDFObjectHandle state) {
        if (!state.isDictionary()) return {};
        for (const char* opacity : {"/CA", "/ca"}) {
            QPDFObjectHandle value = state.getKey(opacity);
            if (value.isNumber() && value.getNumericValue() < 1)
                return QStringLiteral("the graphics state %1 makes ink transparent (opacity %2)")
                    .arg(name)
                    .arg(value.getNumericValue());
        }
        QPDFObjectHandle mask = state.getKey("/SMask");
        if (!mask.isNull() && !mask.isNameAndEquals("/None"))
            return QStringLiteral("the graphics state %1 has a soft mask, which is transparency").arg(name);
        QPDFObjectHandle blend = state.getKey("/BM");
        if (blend.isName() && !blend.isNameAndEquals("/Normal") && !blend.isNameAndEquals("/Compatible"))
            return QStringLiteral("the graphics state %1 blends its ink, which is transparency").arg(name);
        return {};
    }

    QString XObject(const QString& name, QPDFObjectHandle object) {
        if (!object.isStream() || Seen(object)) return {};
        QPDFObjectHandle dict = object.getDict();
        if (dict.getKey("/Subtype").isNameAndEquals("/Image")) {
            QPDFObjectHandle inData = dict.getKey("/SMaskInData");
            if (dict.getKey("/SMask").isStream() || (inData.isNumber() && inData.getNumericValue() != 0))
                return QStringLiteral("the picture %1 has a soft mask, which is transparency").arg(name);
            return {};
        }
        if (IsTransparencyGroup(dict.getKey("/Group")))
            return QStringLiteral("the form %1 is a transparency group").arg(name);
        return Resources(dict.getKey("/Resources"));
    }

    std::set<std::pair<int, int>> seen_;
};
#endif

// What kind of ink a pixel is: none (white), allowed, the highlight's red, or neither.
enum class Ink { None, Gray, Red, Other };
Ink InkOf(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r == 255 && g == 255 && b == 255) return Ink::None;
    if (r == g && g == b) return Ink::Gray;  // black is the darkest gray
    if (r == 255 && g == 0 && b == 0) return Ink::Red;
    return Ink::Other;
}

// Whether the pixel (one point square) lies wholly outside a box.
bool Outside(int x, int y, const SheetBox& box) {
    return x + 1 <= box.x || x >= box.Right() || y + 1 <= box.y || y >= box.Bottom();
}

// What is wrong with the ink of a page rendered at one pixel a point, or nothing.
QString PageInk(const QImage& image, const PageFrame& frame, bool& colour) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const Ink ink = InkOf(line[x]);
            if (ink == Ink::None) continue;
            if (ink == Ink::Other)
                return QStringLiteral("ink of colour %1 at (%2, %3) pt, where all ink is black, gray or the red of "
                                      "highlighted letters")
                    .arg(QColor(line[x]).name())
                    .arg(x)
                    .arg(y);
            colour = colour || ink == Ink::Red;
            if (Outside(x, y, frame.safe))
                return QStringLiteral("ink in the %1 at (%2, %3) pt")
                    .arg(Outside(x, y, frame.trim) ? QStringLiteral("bleed") : QStringLiteral("safe margin"))
                    .arg(x)
                    .arg(y);
        }
    }
    return {};
}

QString Inches(double points) { return QString::number(points / 72, 'g', 4); }

}  // namespace

PreflightRules PreflightRulesFor(const Worksheet& sheet) {
    const double gutter = PlanSheet(sheet).gutter;
    return {PrintedPageSize(sheet), [sheet, gutter](std::int32_t page) { return FrameOf(sheet, gutter, page); }};
}

PreflightResult PreflightPdf(const QString& file, const PreflightRules& rules, const PreflightProgress& progress) {
    PreflightResult result;
    const PageFrame first = rules.frameOf(0);
    result.bleed = first.trim.width < rules.page.width || first.trim.height < rules.page.height;
    const auto fail = [&](const QString& problem) {
        result.passed = false;
        result.problem = problem;
        return result;
    };
#ifndef PELORIN_PREFLIGHT_WITHOUT_QPDF
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(file).constData());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (pages.empty()) return fail(QStringLiteral("the PDF has no pages"));
        result.pages = std::int32_t(pages.size());
        StructureCheck structure;
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (const QString problem = structure.Page(pages[i], std::int32_t(i), rules.page); !problem.isEmpty())
                return fail(problem);
    } catch (const std::exception& e) {
        return fail(QStringLiteral("the PDF cannot be read: %1").arg(QString::fromLocal8Bit(e.what())));
    }
#endif

    Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
    if (!document || document->isLocked()) return fail(QStringLiteral("the PDF cannot be rendered"));
    if (result.pages == 0) result.pages = document->numPages();  // without the structure check
    document->setRenderHint(Poppler::Document::Antialiasing, false);
    document->setRenderHint(Poppler::Document::TextAntialiasing, false);
    document->setPaperColor(Qt::white);
    for (std::int32_t i = 0; i < result.pages; ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        const QImage image = page ? page->renderToImage(72, 72).convertToFormat(QImage::Format_RGB32) : QImage();
        if (image.isNull()) return fail(QStringLiteral("page %1: it cannot be rendered").arg(i + 1));
        if (const QString problem = PageInk(image, rules.frameOf(i), result.colour); !problem.isEmpty())
            return fail(QStringLiteral("page %1: %2").arg(i + 1).arg(problem));
        if (progress && !progress(i + 1, result.pages)) return fail(QStringLiteral("the check was stopped"));
    }
    result.passed = true;
    return result;
}

QString PreflightLine(const PreflightResult& result, const PreflightRules& rules) {
    if (!result.passed) return QStringLiteral("preflight failed: %1").arg(result.problem);
    return QStringLiteral("preflight passed: %1 %2 of %3 x %4 in, fonts embedded, %5, nothing in %6")
        .arg(result.pages)
        .arg(result.pages == 1 ? QStringLiteral("page") : QStringLiteral("pages"))
        .arg(Inches(rules.page.width), Inches(rules.page.height))
        .arg(result.colour ? QStringLiteral("black, gray and red ink (colour is used)")
                           : QStringLiteral("black and gray ink only (no colour)"))
        .arg(result.bleed ? QStringLiteral("the bleed or the safe margin") : QStringLiteral("the safe margin"));
}

}  // namespace pelorin
