#pragma once
// SVG documents decoded by real tools (rsvg-convert, xmllint), and pictures compared with
// the images QtCanvas draws.
//
// Walls, fills and lines are boxes of whole pixels and must match exactly. Letters cannot:
// Qt draws hinted glyphs, librsvg unhinted ones, so the edges of a stem differ by up to
// most of the grey scale while the letter stands in the same place. Letters are compared
// per cell instead, on the pixels they change against the picture without letters:
// - a cell has ink in both pictures or in neither, of the same colour (red or black);
// - the ink's bounding boxes differ by at most one pixel at any edge, and by less than
//   half a pixel on average over all cells (so a letter moved by one pixel still fails);
// - at most a quarter of the ink pixels are ink in one picture only.
// Ink is a change of at least 64 in some channel (faint antialiasing is not ink).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>

namespace pelorin::test {

struct ToolRun {
    bool started = false;
    int exitCode = -1;
    QByteArray out, err;
};

// Runs a program found on PATH with `input` on its standard input.
inline ToolRun RunTool(const QString& program, const QStringList& args, const QByteArray& input) {
    ToolRun r;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        r.err = program.toUtf8() + " is not installed (see scripts/packages.txt)";
        return r;
    }
    QProcess process;
    process.start(path, args);
    r.started = process.waitForStarted(30000);
    if (!r.started) return r;
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(300000);
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// The picture librsvg draws of an SVG document, at one pixel per unit; null on failure.
inline QImage RasteriseSvg(const QByteArray& svg, QByteArray* errors = nullptr) {
    const ToolRun r = RunTool(QStringLiteral("rsvg-convert"), {QStringLiteral("--format=png")}, svg);
    if (errors) *errors = r.err;
    if (r.exitCode != 0) return {};
    return QImage::fromData(r.out, "PNG").convertToFormat(QImage::Format_RGB32);
}

// What xmllint finds wrong with a document; empty when it is well-formed.
inline QString XmlProblems(const QByteArray& xml) {
    const ToolRun r = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")}, xml);
    if (r.exitCode == 0 && r.err.isEmpty()) return {};
    return QStringLiteral("xmllint status %1: %2").arg(r.exitCode).arg(QString::fromUtf8(r.err.left(2000)));
}

inline int ChannelDiff(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Pixels that differ at all; every pixel when the sizes differ.
inline long DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return long(std::max(a.width() * a.height(), b.width() * b.height()));
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu);
    return n;
}

struct LetterMatch {
    int cellsWithInk = 0;
    int presenceMismatches = 0;  // cells with ink in one picture only
    int colourMismatches = 0;    // red in one, black in the other
    int worstEdge = 0;           // pixels, over all edges of all cells
    double meanEdge[4] = {0, 0, 0, 0};  // left, top, right, bottom: svg minus image
    double inkMismatchShare = 0;
    std::string firstProblem;

    bool Close() const {
        return cellsWithInk > 0 && presenceMismatches == 0 && colourMismatches == 0 && worstEdge <= 1 &&
               std::all_of(std::begin(meanEdge), std::end(meanEdge), [](double m) { return std::abs(m) < 0.5; }) &&
               inkMismatchShare <= 0.25;
    }
    std::string Describe() const {
        std::ostringstream s;
        s << "cells with ink " << cellsWithInk << ", presence mismatches " << presenceMismatches
          << ", colour mismatches " << colourMismatches << ", worst edge " << worstEdge << ", mean edges "
          << meanEdge[0] << " " << meanEdge[1] << " " << meanEdge[2] << " " << meanEdge[3]
          << ", ink mismatch share " << inkMismatchShare << (firstProblem.empty() ? "" : "; first: ") << firstProblem;
        return s.str();
    }
};

// Compares the letters of `image` and `svg` cell by cell (see the top of this file);
// `plain` is the same picture without letters.
inline LetterMatch CompareLetters(const QImage& image, const QImage& svg, const QImage& plain,
                                  const std::vector<QRect>& cells) {
    constexpr int kInk = 64;
    LetterMatch m;
    if (image.size() != svg.size() || image.size() != plain.size()) {
        m.firstProblem = "sizes differ";
        m.presenceMismatches = int(cells.size());
        return m;
    }
    long ink = 0, inkInOne = 0;
    double edgeSums[4] = {0, 0, 0, 0};
    for (const QRect& cell : cells) {
        int box[2][4];
        long red[2] = {0, 0}, count[2] = {0, 0};
        for (auto& b : box) b[0] = b[1] = INT_MAX, b[2] = b[3] = INT_MIN;
        for (int y = std::max(cell.top(), 0); y <= std::min(cell.bottom(), image.height() - 1); ++y)
            for (int x = std::max(cell.left(), 0); x <= std::min(cell.right(), image.width() - 1); ++x) {
                const QRgb under = plain.pixel(x, y);
                bool inked[2];
                for (int k = 0; k < 2; ++k) {
                    const QRgb p = (k ? svg : image).pixel(x, y);
                    inked[k] = ChannelDiff(p, under) >= kInk;
                    if (!inked[k]) continue;
                    ++count[k];
                    red[k] += qRed(p) - qGreen(p) >= kInk;
                    int* b = box[k];
                    b[0] = std::min(b[0], x), b[1] = std::min(b[1], y), b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
                }
                ink += inked[0];
                inkInOne += inked[0] != inked[1];
            }
        std::ostringstream where;
        where << "cell at " << cell.x() << "," << cell.y();
        if ((count[0] == 0) != (count[1] == 0)) {
            ++m.presenceMismatches;
            if (m.firstProblem.empty()) m.firstProblem = where.str() + ": ink in one picture only";
            continue;
        }
        if (count[0] == 0) continue;
        ++m.cellsWithInk;
        if ((red[0] * 2 > count[0]) != (red[1] * 2 > count[1])) {
            ++m.colourMismatches;
            if (m.firstProblem.empty()) m.firstProblem = where.str() + ": red in one picture only";
        }
        for (int i = 0; i < 4; ++i) {
            const int delta = box[1][i] - box[0][i];
            edgeSums[i] += delta;
            if (std::abs(delta) > m.worstEdge) {
                m.worstEdge = std::abs(delta);
                if (m.worstEdge > 1) m.firstProblem = where.str() + ": ink box edge " + std::to_string(i) +
                                                      " moved by " + std::to_string(delta);
            }
        }
    }
    for (int i = 0; i < 4; ++i) m.meanEdge[i] = m.cellsWithInk ? edgeSums[i] / m.cellsWithInk : 0.0;
    m.inkMismatchShare = ink ? double(inkInOne) / double(ink) : 0.0;
    return m;
}

}  // namespace pelorin::test
