// PngWriter: what it writes decodes to the very pixels it was given, however the rows
// arrive, at any level; a short write or a wrong number of rows is never a success.
#include <gtest/gtest.h>

#include <random>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "FillingDevice.h"
#include "PngWriter.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

QImage Noise(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, rng() | 0xFF000000u);
    return image;
}

// Long runs of equal rows and a few colours, as a maze has.
QImage Drawing(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int x = 0; x < w; x += 36) p.fillRect(x, 0, 3, h, Qt::black);
    p.fillRect(0, h / 2, w, 3, QColor(128, 128, 128));
    p.setPen(Qt::red);
    p.drawEllipse(QPointF(w / 3.0, h / 3.0), w / 5.0, h / 7.0);
    return image;
}

struct Picture {
    const char* name;
    QImage image;
    int level;
};
void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

class PngPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(PngPictures, DecodeToTheSamePixelsInOneGoOrInBands) {
    const QImage& image = GetParam().image;
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WritePng(image, whole, GetParam().level));

    QBuffer banded;
    banded.open(QIODevice::WriteOnly);
    PngWriter png(banded, image.width(), image.height(), GetParam().level);
    for (int top = 0; top < image.height(); top += 7)
        ASSERT_TRUE(png.AddRows(image.copy(0, top, image.width(), 7), std::min(7, image.height() - top)));
    ASSERT_TRUE(png.Finish());
    EXPECT_EQ(banded.data(), whole.data());

    const QImage decoded = QImage::fromData(whole.data(), "PNG");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngPictures,
                         ::testing::Values(Picture{"OnePixel", Noise(1, 1), kPngLevel},
                                           Picture{"Noise", Noise(37, 23), kPngLevel},
                                           Picture{"NoiseStored", Noise(37, 23), 0},
                                           Picture{"DrawingWide", Drawing(1500, 40), kPngLevel},
                                           Picture{"DrawingBest", Drawing(300, 200), 9},
                                           Picture{"OtherFormat", Drawing(90, 60).convertToFormat(QImage::Format_RGB888),
                                                   kPngLevel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, AShortWriteIsNeverASuccess) {
    const QImage image = Noise(300, 300);  // larger than one chunk of compressed data
    QBuffer full;
    full.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WritePng(image, full));
    for (const qint64 room : {qint64(0), qint64(20), qint64(1000), qint64(full.size() - 1)}) {
        FillingDevice device(room);
        EXPECT_FALSE(WritePng(image, device)) << room;
        EXPECT_EQ(device.errorString(), QStringLiteral("device full")) << room;
    }
}

TEST(PngWriter, TheRowsMustMakeUpThePicture) {
    const QImage rows = Noise(20, 10);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        PngWriter png(out, 20, 15);
        EXPECT_TRUE(png.AddRows(rows, 10));
        EXPECT_FALSE(png.Finish()) << "five rows short";
    }
    {
        PngWriter png(out, 20, 15);
        EXPECT_TRUE(png.AddRows(rows, 10));
        EXPECT_FALSE(png.AddRows(rows, 10)) << "five rows too many";
        EXPECT_FALSE(png.Finish());
    }
    {
        PngWriter png(out, 21, 10);
        EXPECT_FALSE(png.AddRows(rows, 10)) << "narrower than the picture";
    }
    {
        PngWriter png(out, 20, 10);
        EXPECT_FALSE(png.AddRows(rows, 11)) << "more rows than the image has";
    }
}

}  // namespace
