#pragma once
#include <cstdint>
#include <functional>

#include <QString>

#include "SheetLayout.h"

namespace pelorin {

// What a book's PDF is checked against: the printed page's size, and for each page (from
// 0) where it is trimmed and the safe area that everything but background keeps to.
struct PreflightRules {
    PageSizePoints page;
    std::function<PageFrame(std::int32_t page)> frameOf;
};
// The rules of a book as SheetBook lays it out.
PreflightRules PreflightRulesFor(const Worksheet& sheet);

struct PreflightResult {
    bool passed = false;
    std::int32_t pages = 0;
    bool colour = false;  // red ink, which only highlighted message letters have
    bool bleed = false;   // whether the rules had a bleed to check
    QString problem;      // what is wrong, from its page on: empty when it passed
};

// Told after each page checked with the pages done and the page count; false stops the check.
using PreflightProgress = std::function<bool(std::int32_t done, std::int32_t total)>;

// Checks a finished PDF as a print-on-demand service would before it prints it: every
// font embedded; no transparency (no opacity below 1, soft mask, blend mode or
// transparency group); every page of the rules' size; and on each page rendered without
// anti-aliasing at one pixel a point, all ink black, gray or pure red, and nothing but
// background (white) in the bleed or the safe margin, a pixel's breadth allowed for
// rounding. The structure is read with qpdf, the pages rendered with poppler.
PreflightResult PreflightPdf(const QString& file, const PreflightRules& rules,
                             const PreflightProgress& progress = {});

// The one line the tool says: "preflight passed: 12 pages of 6.125 x 9.25 in, fonts
// embedded, black and gray ink only (no colour), nothing in the bleed or the safe margin",
// or "preflight failed: " and the problem.
QString PreflightLine(const PreflightResult& result, const PreflightRules& rules);

}  // namespace pelorin
