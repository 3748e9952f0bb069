#include "RecordingCanvas.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace pelorin {

const char* ColorName(Color color) {
    switch (color) {
        case Color::Black: return "black";
        case Color::White: return "white";
        case Color::Gray: return "gray";
        case Color::Red: return "red";
    }
    return "black";
}

const char* OpName(CanvasOp::Kind kind) {
    using K = CanvasOp::Kind;
    switch (kind) {
        case K::PenWidth: return "pen_width";
        case K::PenColor: return "pen_color";
        case K::BrushColor: return "brush_color";
        case K::BrushStyle: return "brush_style";
        case K::FontName: return "font_name";
        case K::FontHeight: return "font_height";
        case K::FontBold: return "font_bold";
        case K::FontColor: return "font_color";
        case K::MoveTo: return "move_to";
        case K::LineTo: return "line_to";
        case K::Polyline: return "polyline";
        case K::Rectangle: return "rectangle";
        case K::TextOut: return "text_out";
        case K::Arc: return "arc";
    }
    return "";
}

namespace {

// The shortest text that reads back as the same number; no "-0".
std::string DegreesText(double degrees) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, degrees == 0.0 ? 0.0 : degrees);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string ToString(const CanvasOp& op) {
    using K = CanvasOp::Kind;
    std::ostringstream out;
    out << OpName(op.kind);
    switch (op.kind) {
        case K::PenWidth:
        case K::FontHeight:
        case K::FontBold: out << ' ' << op.v[0]; break;
        case K::PenColor:
        case K::BrushColor:
        case K::FontColor: out << ' ' << ColorName(op.color); break;
        case K::BrushStyle: out << ' ' << (op.brush == BrushStyle::Clear ? "clear" : "solid"); break;
        case K::FontName: out << ' ' << op.text; break;
        case K::MoveTo:
        case K::LineTo: out << ' ' << op.v[0] << ' ' << op.v[1]; break;
        case K::Polyline:
            for (const auto& p : op.points) out << ' ' << p.x << ',' << p.y;
            break;
        case K::Rectangle: out << ' ' << op.v[0] << ' ' << op.v[1] << ' ' << op.v[2] << ' ' << op.v[3]; break;
        case K::TextOut: out << ' ' << op.v[0] << ' ' << op.v[1] << ' ' << op.text; break;
        case K::Arc:
            out << ' ' << op.v[0] << ' ' << op.v[1] << ' ' << op.v[2] << ' ' << DegreesText(op.degrees[0]) << ' '
                << DegreesText(op.degrees[1]);
            break;
    }
    return out.str();
}

std::vector<std::string> RecordingCanvas::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(ops.size());
    for (const auto& op : ops) lines.push_back(ToString(op));
    return lines;
}

CanvasOp& RecordingCanvas::Add(CanvasOp::Kind kind) {
    ops.emplace_back().kind = kind;
    return ops.back();
}

void RecordingCanvas::SetPenWidth(std::int32_t width) {
    Add(CanvasOp::Kind::PenWidth).v[0] = width;
    penWidth_ = width;
    if (inner_) inner_->SetPenWidth(width);
}

std::int32_t RecordingCanvas::PenWidth() const { return inner_ ? inner_->PenWidth() : penWidth_; }

void RecordingCanvas::SetPenColor(Color color) {
    Add(CanvasOp::Kind::PenColor).color = color;
    if (inner_) inner_->SetPenColor(color);
}

void RecordingCanvas::SetBrushColor(Color color) {
    Add(CanvasOp::Kind::BrushColor).color = color;
    if (inner_) inner_->SetBrushColor(color);
}

void RecordingCanvas::SetBrushStyle(BrushStyle style) {
    Add(CanvasOp::Kind::BrushStyle).brush = style;
    if (inner_) inner_->SetBrushStyle(style);
}

void RecordingCanvas::SetFontName(const std::string& name) {
    Add(CanvasOp::Kind::FontName).text = name;
    if (inner_) inner_->SetFontName(name);
}

void RecordingCanvas::SetFontHeight(std::int32_t height) {
    Add(CanvasOp::Kind::FontHeight).v[0] = height;
    fontHeight_ = height;
    if (inner_) inner_->SetFontHeight(height);
}

void RecordingCanvas::SetFontBold(bool bold) {
    Add(CanvasOp::Kind::FontBold).v[0] = bold ? 1 : 0;
    if (inner_) inner_->SetFontBold(bold);
}

void RecordingCanvas::SetFontColor(Color color) {
    Add(CanvasOp::Kind::FontColor).color = color;
    if (inner_) inner_->SetFontColor(color);
}

void RecordingCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    auto& op = Add(CanvasOp::Kind::MoveTo);
    op.v[0] = x;
    op.v[1] = y;
    if (inner_) inner_->MoveTo(x, y);
}

void RecordingCanvas::LineTo(std::int32_t x, std::int32_t y) {
    auto& op = Add(CanvasOp::Kind::LineTo);
    op.v[0] = x;
    op.v[1] = y;
    if (inner_) inner_->LineTo(x, y);
}

void RecordingCanvas::Polyline(std::span<const CanvasPoint> points) {
    Add(CanvasOp::Kind::Polyline).points.assign(points.begin(), points.end());
    if (inner_) inner_->Polyline(points);
}

void RecordingCanvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    auto& op = Add(CanvasOp::Kind::Rectangle);
    op.v[0] = left;
    op.v[1] = top;
    op.v[2] = right;
    op.v[3] = bottom;
    if (inner_) inner_->Rectangle(left, top, right, bottom);
}

void RecordingCanvas::Arc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees,
                          double sweepDegrees) {
    auto& op = Add(CanvasOp::Kind::Arc);
    op.v[0] = cx;
    op.v[1] = cy;
    op.v[2] = radius;
    op.degrees[0] = startDegrees;
    op.degrees[1] = sweepDegrees;
    if (inner_) inner_->Arc(cx, cy, radius, startDegrees, sweepDegrees);
}

void RecordingCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    auto& op = Add(CanvasOp::Kind::TextOut);
    op.v[0] = x;
    op.v[1] = y;
    op.text = std::string(text);
    if (inner_) inner_->TextOut(x, y, text);
}

std::int32_t RecordingCanvas::TextWidth(std::string_view text) {
    if (inner_) return inner_->TextWidth(text);
    return std::int32_t(text.size()) * (std::abs(std::int64_t(fontHeight_)) * 3 / 5);
}

std::int32_t RecordingCanvas::TextHeight(std::string_view text) {
    if (inner_) return inner_->TextHeight(text);
    return std::int32_t(std::abs(std::int64_t(fontHeight_)));
}

}  // namespace pelorin
