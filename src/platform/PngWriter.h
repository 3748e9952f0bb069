#pragma once
#include <memory>

#include <QImage>
#include <QIODevice>

namespace pelorin {

// The zlib level PNG files are written at (see PngWriter).
inline constexpr int kPngLevel = 4;

// Writes an 8-bit RGB PNG to an open device, rows top to bottom as they come, so that a
// picture can be drawn and written a band at a time. Every row is stored with the "up"
// filter (its difference to the row above), which turns the rows a maze repeats into
// zeros, and compressed at zlib `level`, 0 to 9: far cheaper than trying every filter
// on every row, as Qt's writer does, for files of about the same size.
// A write that falls short makes every later call and Finish() return false, with the
// device's errorString() saying why.
class PngWriter {
public:
    PngWriter(QIODevice& device, int width, int height, int level = kPngLevel);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // The first `rows` rows of `image` (as wide as the picture) are the next rows.
    bool AddRows(const QImage& image, int rows);
    // After the last row: true when the whole picture was written.
    bool Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A whole image at once.
bool WritePng(const QImage& image, QIODevice& device, int level = kPngLevel);

}  // namespace pelorin
