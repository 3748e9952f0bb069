#include "PngWriter.h"

#include <cstdint>
#include <vector>

#include <zlib.h>

namespace pelorin {

namespace {

void BigEndian(unsigned char* out, std::uint32_t v) {
    out[0] = static_cast<unsigned char>(v >> 24);
    out[1] = static_cast<unsigned char>(v >> 16);
    out[2] = static_cast<unsigned char>(v >> 8);
    out[3] = static_cast<unsigned char>(v);
}

}  // namespace

struct PngWriter::Impl {
    Impl(QIODevice& dev, int w, int h, int level)
        : device(dev), width(std::size_t(std::max(w, 0))), height(std::size_t(std::max(h, 0))),
          above(width * 3, 0), row(1 + width * 3), out(kChunk) {
        row[0] = 2;  // the "up" filter; the row above the first is zeros
        ok = width > 0 && height > 0 && deflateInit(&stream, level) == Z_OK;
        streamOpen = ok;
        unsigned char header[13] = {};
        BigEndian(header, std::uint32_t(width));
        BigEndian(header + 4, std::uint32_t(height));
        header[8] = 8;  // bits per channel
        header[9] = 2;  // RGB; compression, filter method and interlace stay 0
        ok = ok && Put("\x89PNG\r\n\x1a\n", 8) && Chunk("IHDR", header, sizeof header);
    }
    ~Impl() {
        if (streamOpen) deflateEnd(&stream);
    }

    static constexpr std::size_t kChunk = std::size_t(1) << 18;

    QIODevice& device;
    std::size_t width, height, rowsDone = 0;
    std::vector<unsigned char> above, row, out;
    std::size_t used = 0;  // of out
    z_stream stream{};
    bool ok = false, streamOpen = false;

    bool Put(const char* data, std::size_t size) {
        return size == 0 || device.write(data, qint64(size)) == qint64(size);
    }

    // Length, type, data and the CRC of type and data.
    bool Chunk(const char (&type)[5], const unsigned char* data, std::size_t size) {
        unsigned char length[4], crc[4];
        BigEndian(length, std::uint32_t(size));
        uLong sum = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
        if (size) sum = crc32(sum, data, uInt(size));
        BigEndian(crc, std::uint32_t(sum));
        return Put(reinterpret_cast<const char*>(length), 4) && Put(type, 4) &&
               Put(reinterpret_cast<const char*>(data), size) && Put(reinterpret_cast<const char*>(crc), 4);
    }

    // Compresses into `out`, which goes to the device as an IDAT chunk whenever it fills.
    bool Deflate(const unsigned char* data, std::size_t size, int flush) {
        stream.next_in = const_cast<Bytef*>(data);
        stream.avail_in = uInt(size);
        for (;;) {
            stream.next_out = out.data() + used;
            stream.avail_out = uInt(out.size() - used);
            const int result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR) return false;
            used = out.size() - stream.avail_out;
            const bool finished = result == Z_STREAM_END;
            if (used == out.size() || (finished && used > 0)) {
                if (!Chunk("IDAT", out.data(), used)) return false;
                used = 0;
            }
            if (flush == Z_FINISH ? finished : stream.avail_in == 0 && stream.avail_out > 0) return true;
        }
    }

    bool AddRow(const QRgb* pixels) {
        unsigned char* filtered = row.data() + 1;
        unsigned char* up = above.data();
        for (std::size_t x = 0; x < width; ++x, filtered += 3, up += 3) {
            const unsigned char rgb[3] = {static_cast<unsigned char>(qRed(pixels[x])),
                                          static_cast<unsigned char>(qGreen(pixels[x])),
                                          static_cast<unsigned char>(qBlue(pixels[x]))};
            for (int c = 0; c < 3; ++c) {
                filtered[c] = static_cast<unsigned char>(rgb[c] - up[c]);
                up[c] = rgb[c];
            }
        }
        ++rowsDone;
        return Deflate(row.data(), row.size(), Z_NO_FLUSH);
    }
};

PngWriter::PngWriter(QIODevice& device, int width, int height, int level)
    : d(std::make_unique<Impl>(device, width, height, level)) {}

PngWriter::~PngWriter() = default;

bool PngWriter::AddRows(const QImage& source, int rows) {
    if (!d->ok) return false;
    if (source.width() != int(d->width) || rows < 0 || rows > source.height() ||
        d->rowsDone + std::size_t(rows) > d->height)
        return d->ok = false;
    const QImage image =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rows && d->ok; ++y) d->ok = d->AddRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)));
    return d->ok;
}

bool PngWriter::Finish() {
    d->ok = d->ok && d->rowsDone == d->height && d->Deflate(nullptr, 0, Z_FINISH) && d->Chunk("IEND", nullptr, 0);
    return d->ok;
}

bool WritePng(const QImage& image, QIODevice& device, int level) {
    PngWriter png(device, image.width(), image.height(), level);
    return png.AddRows(image, image.height()) && png.Finish();
}

}  // namespace pelorin
