#include "SvgCanvas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include <QFileDevice>
#include <QLineF>
#include <QPainterPath>
#include <QString>

#include "FontCatalog.h"
#include "GlyphCache.h"
#include "SurfaceGeometry.h"
#include "SurfaceRectangle.h"

namespace pelorin {

namespace {

// Pens wider than this are drawn this wide on slanted lines, as QtCanvas does.
constexpr std::int64_t kMaxSlantedPen = std::int64_t(1) << 16;

const char* ColorValue(Color c) {
    static const char* const values[] = {"#000", "#fff", "#808080", "#f00"};
    return values[static_cast<std::size_t>(c)];
}

void AppendInt(std::string& out, std::int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Hundredths at most, without trailing zeros.
void AppendReal(std::string& out, double v) {
    const double rounded = std::round(v * 100.0) / 100.0;
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, rounded == 0.0 ? 0.0 : rounded, std::chars_format::fixed, 2);
    std::string_view s(buf, std::size_t(r.ptr - buf));
    while (s.ends_with('0')) s.remove_suffix(1);
    if (s.ends_with('.')) s.remove_suffix(1);
    out += s;
}

// Characters XML 1.0 can carry and an SVG renderer draws as the font's own glyph.
bool IsPlainText(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c >= 0xA0; }

// Latin-1 as UTF-8 with the markup characters escaped; characters below 0x20 (which
// XML cannot carry, apart from white space that would not survive as it is) are left out.
void AppendXmlText(std::string& out, std::string_view latin1) {
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (c < 0x20) break;
                if (c < 0x80) {
                    out += char(c);
                } else {
                    out += char(0xC0 | (c >> 6));
                    out += char(0x80 | (c & 0x3F));
                }
        }
    }
}

// A font family list for CSS that fontconfig resolves as Qt resolves the font: the
// families the canvas asks Qt for, then the generic family of its kind.
std::string CssFamilies(const QFont& font) {
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    std::string out;
    for (const QString& family : families) {
        out += '\'';
        for (const QChar qc : family) {
            const char16_t u = qc.unicode();
            if (u < 0x20) continue;
            if (u == '\'' || u == '\\') out += '\\';
            if (u < 0x100) {
                const char c = char(u);
                AppendXmlText(out, std::string_view(&c, 1));
            } else {
                out += QString(qc).toUtf8().toStdString();
            }
        }
        out += "',";
    }
    out += font.styleHint() == QFont::TypeWriter || font.fixedPitch() ? "monospace" : "sans-serif";
    return out;
}

// The outline Qt draws for text at the origin of the baseline, as path data.
std::string OutlineData(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    std::string d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement: d += 'M'; break;
            case QPainterPath::LineToElement: d += 'L'; break;
            case QPainterPath::CurveToElement: d += 'C'; break;
            case QPainterPath::CurveToDataElement: d += ' '; break;
        }
        AppendReal(d, e.x);
        d += ' ';
        AppendReal(d, e.y);
    }
    return d;
}

// How the image shows a character.
enum class Shown : std::uint8_t { Unknown, Nothing, Text, Outline };

// Boxes of whole pixels already in the document since the last text or slanted line, by
// the tiles of the picture they touch: which drawing a new box would overlap.
class BoxIndex {
public:
    struct Entry {
        std::uint32_t item;
        std::uint32_t box;
    };

    BoxIndex(std::int64_t width, std::int64_t height) {
        tile_ = std::max<std::int64_t>(16, (std::max(width, height) + kTilesAcross - 1) / kTilesAcross);
        across_ = std::max<std::int64_t>(1, (width + tile_ - 1) / tile_);
        down_ = std::max<std::int64_t>(1, (height + tile_ - 1) / tile_);
        tiles_.resize(std::size_t(across_ * down_));
    }

    // `box` lies within the picture.
    template <class Visit>
    bool Any(const Box64& box, Visit&& visit) const {
        for (std::int64_t ty = box.top / tile_; ty <= (box.bottom - 1) / tile_ && ty < down_; ++ty)
            for (std::int64_t tx = box.left / tile_; tx <= (box.right - 1) / tile_ && tx < across_; ++tx)
                for (const Entry& e : tiles_[std::size_t(ty * across_ + tx)])
                    if (visit(e)) return true;
        return false;
    }

    void Add(const Box64& box, Entry entry) {
        for (std::int64_t ty = box.top / tile_; ty <= (box.bottom - 1) / tile_ && ty < down_; ++ty)
            for (std::int64_t tx = box.left / tile_; tx <= (box.right - 1) / tile_ && tx < across_; ++tx) {
                auto& tile = tiles_[std::size_t(ty * across_ + tx)];
                if (tile.empty()) used_.push_back(std::size_t(ty * across_ + tx));
                tile.push_back(entry);
            }
    }

    void Clear() {
        for (const std::size_t t : used_) tiles_[t].clear();
        used_.clear();
    }

private:
    static constexpr std::int64_t kTilesAcross = 128;
    std::int64_t tile_ = 16, across_ = 1, down_ = 1;
    std::vector<std::vector<Entry>> tiles_;
    std::vector<std::size_t> used_;
};

// Touching or overlapping boxes of one row band (one column band) become one box.
void MergeBoxes(std::vector<Box64>& boxes) {
    const auto mergeRuns = [&boxes](bool rows) {
        const auto key = [rows](const Box64& b) {
            return rows ? std::tuple(b.top, b.bottom, b.left, b.right) : std::tuple(b.left, b.right, b.top, b.bottom);
        };
        std::sort(boxes.begin(), boxes.end(), [&](const Box64& a, const Box64& b) { return key(a) < key(b); });
        std::vector<Box64> merged;
        merged.reserve(boxes.size());
        for (const Box64& b : boxes) {
            if (!merged.empty()) {
                Box64& last = merged.back();
                if (rows && last.top == b.top && last.bottom == b.bottom && b.left <= last.right) {
                    last.right = std::max(last.right, b.right);
                    continue;
                }
                if (!rows && last.left == b.left && last.right == b.right && b.top <= last.bottom) {
                    last.bottom = std::max(last.bottom, b.bottom);
                    continue;
                }
            }
            merged.push_back(b);
        }
        boxes.swap(merged);
    };
    mergeRuns(true);
    mergeRuns(false);
    std::sort(boxes.begin(), boxes.end(),
              [](const Box64& a, const Box64& b) { return std::tie(a.top, a.left) < std::tie(b.top, b.left); });
}

// A number given in halves: 7 is "3.5".
void AppendHalves(std::string& out, std::int64_t halves, bool afterNumber) {
    if (afterNumber && halves >= 0) out += ' ';
    if (halves < 0) out += '-';
    const std::uint64_t magnitude = halves < 0 ? 0u - std::uint64_t(halves) : std::uint64_t(halves);
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude / 2);
    out.append(buf, r.ptr);
    if (magnitude % 2) out += ".5";
}

// Boxes of whole pixels, all `thickness` across their narrow side, as path data for a
// stroke of that width with butt ends: each box is the line through the middle of its
// narrow side, so the stroke's edges fall on the box's edges. Each line starts relative
// to the end of the one before.
void AppendBandPath(std::string& d, const std::vector<Box64>& boxes, std::int64_t thickness) {
    std::int64_t x = 0, y = 0;  // the current point, in halves
    bool first = true;
    for (const Box64& b : boxes) {
        const bool across = b.bottom - b.top == thickness;  // a horizontal band
        const std::int64_t startX = across ? 2 * b.left : b.left + b.right;
        const std::int64_t startY = across ? b.top + b.bottom : 2 * b.top;
        d += first ? 'M' : 'm';
        AppendHalves(d, startX - x, false);
        AppendHalves(d, startY - y, true);
        d += across ? 'h' : 'v';
        AppendInt(d, across ? b.right - b.left : b.bottom - b.top);
        x = across ? 2 * b.right : startX;
        y = across ? startY : 2 * b.bottom;
        first = false;
    }
}

}  // namespace

struct SvgCanvas::Impl : CanvasState {
    Impl(std::int32_t w, std::int32_t h)
        : width(std::max(w, 0)), height(std::max(h, 0)), picture{0, 0, width, height}, index(width, height) {}

    std::int64_t width, height;
    Box64 picture;
    std::string title;

    FontCatalog fonts;
    ResolvedFont* font = nullptr;  // null after a font change

    // The document's drawing in order: runs of boxes of one colour, of slanted lines or
    // of arcs of one colour and width, and of text.
    struct TextPiece {
        std::size_t style;
        std::int64_t x, y;        // start of the baseline
        std::string content;      // escaped text, or empty for an outline
        std::size_t outline = 0;  // which outline, for an outline
    };
    struct Item {
        enum class Kind : std::uint8_t { Boxes, Lines, Text, Arcs } kind;
        Color color = Color::Black;
        std::size_t lineStyle = 0;
        std::vector<Box64> boxes;
        std::vector<QLineF> lines;
        std::vector<TextPiece> texts;
        std::string arcs;  // path data
    };
    std::vector<Item> items;

    // Box runs since the last text or slanted line, where a new box may join the run of
    // its colour unless it overlaps something drawn after that run.
    BoxIndex index;
    std::array<std::size_t, 4> lastBoxes{};  // item + 1 per colour, 0 for none

    std::vector<std::string> lineStyles;  // CSS declarations
    std::map<std::tuple<Color, std::int64_t, bool>, std::size_t> lineStyleIds;
    std::vector<std::string> textStyles;
    std::map<std::tuple<std::string, std::int32_t, bool, Color>, std::size_t> textStyleIds;
    std::vector<std::string> outlines;  // path data
    std::map<std::pair<const ResolvedFont*, unsigned char>, std::size_t> outlineIds;
    std::map<std::string, std::size_t> outlineByData;
    std::map<std::pair<const ResolvedFont*, bool>, std::array<Shown, 256>> shown;

    ResolvedFont& Font() {
        if (!font) font = &fonts.Get(fontName, fontHeight, fontBold);
        return *font;
    }

    // Text or a slanted line: nothing drawn before it may move past it.
    void Barrier() {
        index.Clear();
        lastBoxes.fill(0);
    }

    void Fill(const Box64& box, Color color) {
        const Box64 visible = box.Intersected(picture);
        if (visible.Empty()) return;
        std::size_t target = 0;
        if (!items.empty() && items.back().kind == Item::Kind::Boxes && items.back().color == color) {
            target = items.size() - 1;
        } else {
            const std::size_t last = lastBoxes[static_cast<std::size_t>(color)];
            const bool blocked = last == 0 || index.Any(visible, [&](const BoxIndex::Entry& e) {
                return e.item >= last && items[e.item].boxes[e.box].Intersects(visible);
            });
            if (blocked) {
                items.push_back(Item{Item::Kind::Boxes, color, 0, {}, {}, {}, {}});
                lastBoxes[static_cast<std::size_t>(color)] = items.size();
            }
            target = blocked ? items.size() - 1 : last - 1;
        }
        Item& item = items[target];
        index.Add(visible, {std::uint32_t(target), std::uint32_t(item.boxes.size())});
        item.boxes.push_back(visible);
    }

    std::size_t LineStyle(Color color, std::int64_t drawn, bool squareCaps = true) {
        auto [it, added] = lineStyleIds.try_emplace({color, drawn, squareCaps}, lineStyles.size());
        if (added) {
            std::string css = "fill:none;stroke:";
            css += ColorValue(color);
            css += ";stroke-width:";
            AppendInt(css, std::max<std::int64_t>(drawn, 1));
            css += squareCaps ? ";stroke-linecap:square" : ";stroke-linecap:butt";
            lineStyles.push_back(std::move(css));
        }
        return it->second;
    }

    void Segment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        if (x1 == x2 && y1 == y2) return;
        const std::int64_t width = std::max<std::int32_t>(penWidth, 0);
        if (x1 == x2 || y1 == y2) {
            Fill(AxisSegmentBox(x1, y1, x2, y2, width), penColor);
            return;
        }
        const std::int64_t drawn = std::min(width, kMaxSlantedPen);
        const auto clipped = ClipSegment(double(x1), double(y1), double(x2), double(y2), picture.Expanded(drawn + 2));
        if (!clipped) return;
        // The image's lines of odd width are centred on a pixel, of even width between two,
        // as the bands of AxisSegmentBox are.
        const double shift = std::max<std::int64_t>(drawn, 1) % 2 ? 0.5 : 0.0;
        const std::size_t style = LineStyle(penColor, drawn);
        if (items.empty() || items.back().kind != Item::Kind::Lines || items.back().lineStyle != style) {
            items.push_back(Item{Item::Kind::Lines, penColor, style, {}, {}, {}, {}});
            Barrier();
        }
        items.back().lines.push_back(clipped->translated(shift, shift));
    }

    void Arc(std::int64_t cx, std::int64_t cy, std::int64_t radius, double startDegrees, double sweepDegrees) {
        const std::int64_t r = std::abs(radius);
        if (r == 0 || sweepDegrees == 0) return;
        const std::int64_t drawn = std::min<std::int64_t>(std::max<std::int32_t>(penWidth, 0), kMaxSlantedPen);
        const Box64 circle{cx - r, cy - r, cx + r + 1, cy + r + 1};
        if (!circle.Expanded(drawn + 2).Intersects(picture)) return;
        const std::size_t style = LineStyle(penColor, drawn, false);
        if (items.empty() || items.back().kind != Item::Kind::Arcs || items.back().lineStyle != style) {
            items.push_back(Item{Item::Kind::Arcs, penColor, style, {}, {}, {}, {}});
            Barrier();
        }
        // Centred as the image's lines of the same width are; a sweep of a whole turn or
        // more is drawn in two halves, since one SVG arc cannot close on itself.
        const double shift = std::max<std::int64_t>(drawn, 1) % 2 ? 0.5 : 0.0;
        const auto point = [&](double degrees) {
            const double a = degrees * std::numbers::pi / 180.0;
            return QPointF(double(cx) + double(r) * std::cos(a) + shift, double(cy) + double(r) * std::sin(a) + shift);
        };
        const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
        const int halves = std::abs(sweep) > 180 ? 2 : 1;
        std::string& d = items.back().arcs;
        const QPointF from = point(startDegrees);
        d += 'M';
        AppendReal(d, from.x());
        d += ' ';
        AppendReal(d, from.y());
        for (int i = 1; i <= halves; ++i) {
            const QPointF to = point(startDegrees + sweep * i / halves);
            d += 'A';
            AppendInt(d, r);
            d += ' ';
            AppendInt(d, r);
            d += sweep > 0 ? " 0 0 1 " : " 0 0 0 ";
            AppendReal(d, to.x());
            d += ' ';
            AppendReal(d, to.y());
        }
    }

    std::size_t TextStyle() {
        auto [it, added] = textStyleIds.try_emplace({fontName, fontHeight, fontBold, fontColor}, textStyles.size());
        if (added) {
            const ResolvedFont& f = Font();
            std::string css = "font-family:" + CssFamilies(f.font) + ";font-size:";
            AppendInt(css, f.pixelSize);
            css += "px;font-weight:";
            css += fontBold ? "bold" : "normal";
            css += ";fill:";
            css += ColorValue(fontColor);
            textStyles.push_back(std::move(css));
        }
        return it->second;
    }

    // What the image shows for a character: nothing (white space, characters Qt leaves
    // out), the font's glyph, or an outline XML cannot carry as text (Qt draws the font's
    // empty box for characters it has no glyph for). A lone letter of a small font comes
    // from a glyph image, which is blank for every kind of white space.
    Shown ShownAs(ResolvedFont& f, unsigned char c, bool glyphImage) {
        Shown& s = shown.try_emplace({&f, glyphImage}).first->second[c];
        if (s == Shown::Unknown) {
            const QString text{QChar(char16_t(c))};
            QPainterPath path;
            path.addText(0, 0, f.font, text);
            if ((glyphImage && text.trimmed().isEmpty()) || path.isEmpty())
                s = Shown::Nothing;
            else
                s = IsPlainText(c) ? Shown::Text : Shown::Outline;
        }
        return s;
    }

    // Characters without a glyph share the outline of the font's empty box.
    std::size_t Outline(ResolvedFont& f, unsigned char c) {
        auto [it, added] = outlineIds.try_emplace({&f, c}, 0);
        if (added) {
            std::string data = OutlineData(f.font, QString(QChar(char16_t(c))));
            it->second = outlineByData.try_emplace(data, outlines.size()).first->second;
            if (it->second == outlines.size()) outlines.push_back(std::move(data));
        }
        return it->second;
    }

    void AddText(TextPiece piece) {
        if (items.empty() || items.back().kind != Item::Kind::Text) {
            items.push_back(Item{Item::Kind::Text, Color::Black, 0, {}, {}, {}, {}});
            Barrier();
        }
        items.back().texts.push_back(std::move(piece));
    }

    void Text(std::int64_t x, std::int64_t y, std::string_view text) {
        ResolvedFont& f = Font();
        const bool glyphImage = text.size() == 1 && f.pixelSize <= GlyphCache::kMaxCachedPixels;
        const std::size_t style = TextStyle();
        const std::int64_t baseline = y + f.ascent;
        std::size_t runStart = 0;
        const auto flushRun = [&](std::size_t end) {
            if (end > runStart) {
                TextPiece piece{style, x + f.Width(text.substr(0, runStart)), baseline, {}, 0};
                AppendXmlText(piece.content, text.substr(runStart, end - runStart));
                AddText(std::move(piece));
            }
        };
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            const Shown s = ShownAs(f, c, glyphImage);
            if (s == Shown::Text) continue;
            flushRun(i);
            runStart = i + 1;
            if (s == Shown::Outline)
                AddText(TextPiece{style, x + f.Width(text.substr(0, i)), baseline, {}, Outline(f, c)});
        }
        flushRun(text.size());
    }

    std::string Document() const;
};

std::string SvgCanvas::Impl::Document() const {
    std::string out;
    out.reserve(4096 + items.size() * 64);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"";
    AppendInt(out, width);
    out += "\" height=\"";
    AppendInt(out, height);
    out += "\" viewBox=\"0 0 ";
    AppendInt(out, width);
    out += ' ';
    AppendInt(out, height);
    out += "\" xml:space=\"preserve\">\n<title>";
    AppendXmlText(out, title);
    out += "</title>\n<style type=\"text/css\">\n";
    std::array<bool, 4> filled{};
    for (const Item& item : items)
        if (item.kind == Item::Kind::Boxes) filled[static_cast<std::size_t>(item.color)] = true;
    for (std::size_t c = 0; c < filled.size(); ++c)
        if (filled[c]) {
            out += ".f";
            AppendInt(out, std::int64_t(c));
            out += "{fill:none;stroke:";
            out += ColorValue(static_cast<Color>(c));
            out += "}\n";
        }
    for (std::size_t i = 0; i < lineStyles.size(); ++i) {
        out += ".l";
        AppendInt(out, std::int64_t(i));
        out += '{' + lineStyles[i] + "}\n";
    }
    for (std::size_t i = 0; i < textStyles.size(); ++i) {
        out += ".t";
        AppendInt(out, std::int64_t(i));
        out += '{' + textStyles[i] + "}\n";
    }
    out += "</style>\n";
    if (!outlines.empty()) {
        out += "<defs>\n";
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            out += "<path id=\"o";
            AppendInt(out, std::int64_t(i));
            out += "\" d=\"" + outlines[i] + "\"/>\n";
        }
        out += "</defs>\n";
    }
    out += "<rect width=\"";
    AppendInt(out, width);
    out += "\" height=\"";
    AppendInt(out, height);
    out += "\" fill=\"#fff\"/>\n";

    for (const Item& item : items) {
        switch (item.kind) {
            case Item::Kind::Boxes: {
                std::vector<Box64> boxes = item.boxes;
                MergeBoxes(boxes);
                std::map<std::int64_t, std::vector<Box64>> bands;  // by thickness
                for (const Box64& b : boxes) bands[std::min(b.right - b.left, b.bottom - b.top)].push_back(b);
                for (const auto& [thickness, band] : bands) {
                    out += "<path class=\"f";
                    AppendInt(out, std::int64_t(item.color));
                    out += "\" stroke-width=\"";
                    AppendInt(out, thickness);
                    out += "\" d=\"";
                    AppendBandPath(out, band, thickness);
                    out += "\"/>\n";
                }
                break;
            }
            case Item::Kind::Lines: {
                out += "<path class=\"l";
                AppendInt(out, std::int64_t(item.lineStyle));
                out += "\" d=\"";
                for (const QLineF& line : item.lines) {
                    out += 'M';
                    AppendReal(out, line.x1());
                    out += ' ';
                    AppendReal(out, line.y1());
                    out += 'L';
                    AppendReal(out, line.x2());
                    out += ' ';
                    AppendReal(out, line.y2());
                }
                out += "\"/>\n";
                break;
            }
            case Item::Kind::Arcs:
                out += "<path class=\"l";
                AppendInt(out, std::int64_t(item.lineStyle));
                out += "\" d=\"" + item.arcs + "\"/>\n";
                break;
            case Item::Kind::Text: {
                // Runs of one style share a group; a lone piece carries its style itself.
                std::size_t open = SIZE_MAX;
                const auto& texts = item.texts;
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const TextPiece& piece = texts[i];
                    if (piece.style != open && open != SIZE_MAX) {
                        out += "</g>\n";
                        open = SIZE_MAX;
                    }
                    const bool run = i + 1 < texts.size() && texts[i + 1].style == piece.style;
                    if (open == SIZE_MAX && run) {
                        out += "<g class=\"t";
                        AppendInt(out, std::int64_t(piece.style));
                        out += "\">\n";
                        open = piece.style;
                    }
                    out += piece.content.empty() ? "<use " : "<text ";
                    if (open == SIZE_MAX) {
                        out += "class=\"t";
                        AppendInt(out, std::int64_t(piece.style));
                        out += "\" ";
                    }
                    if (piece.content.empty()) {
                        out += "xlink:href=\"#o";
                        AppendInt(out, std::int64_t(piece.outline));
                        out += "\" x=\"";
                    } else {
                        out += "x=\"";
                    }
                    AppendInt(out, piece.x);
                    out += "\" y=\"";
                    AppendInt(out, piece.y);
                    if (piece.content.empty()) {
                        out += "\"/>\n";
                    } else {
                        out += "\">" + piece.content + "</text>\n";
                    }
                }
                if (open != SIZE_MAX) out += "</g>\n";
                break;
            }
        }
    }
    out += "</svg>\n";
    return out;
}

SvgCanvas::SvgCanvas(std::int32_t width, std::int32_t height) : d(std::make_unique<Impl>(width, height)) {}

SvgCanvas::~SvgCanvas() = default;

void SvgCanvas::SetTitle(std::string_view title) { d->title.assign(title); }

QByteArray SvgCanvas::Document() const { return QByteArray::fromStdString(d->Document()); }

bool SvgCanvas::WriteTo(QIODevice& device) const {
    const std::string doc = d->Document();
    constexpr std::size_t kChunk = std::size_t(1) << 16;
    for (std::size_t done = 0; done < doc.size();) {
        const qint64 want = qint64(std::min(kChunk, doc.size() - done));
        if (device.write(doc.data() + done, want) != want) return false;
        done += std::size_t(want);
    }
    if (auto* file = qobject_cast<QFileDevice*>(&device)) return file->flush();
    return true;
}

CanvasState& SvgCanvas::State() { return *d; }

const CanvasState& SvgCanvas::State() const { return *d; }

void SvgCanvas::DrawSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    d->Segment(x1, y1, x2, y2);
}

void SvgCanvas::DrawArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees,
                        double sweepDegrees) {
    d->Arc(cx, cy, radius, startDegrees, sweepDegrees);
}

void SvgCanvas::FontChanged() { d->font = nullptr; }

void SvgCanvas::Polyline(std::span<const CanvasPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        d->Segment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void SvgCanvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    DrawRectangleOn(*d, left, top, right, bottom, true);
}

void SvgCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    if (text.empty() || d->fontHeight == 0) return;
    if (!TextReach(x, y, text.size(), d->fontHeight).Intersects(d->picture)) return;
    ResolvedFont& font = d->Font();
    if (d->brushStyle == BrushStyle::Solid)
        d->Fill({x, y, std::int64_t(x) + font.Width(text), std::int64_t(y) + font.height}, d->brushColor);
    d->Text(x, y, text);
}

std::int32_t SvgCanvas::TextWidth(std::string_view text) {
    if (d->fontHeight == 0) return 0;
    return d->Font().Width(text);
}

std::int32_t SvgCanvas::TextHeight(std::string_view) {
    if (d->fontHeight == 0) return 0;
    return d->Font().height;
}

}  // namespace pelorin
