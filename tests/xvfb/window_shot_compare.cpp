// Finds a rendered maze picture in a screenshot of the window and compares it pixel for
// pixel. The client area starts below the menu bar, whose height depends on the style
// and font, so its top is searched for.
//   window_shot_compare SHOT.png PICTURE.png OFFSET_X OFFSET_Y
// The picture is expected at (OFFSET_X, OFFSET_Y) of the client area; pixels that fall
// outside the screenshot or above the client area are not compared.
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SHOT.png PICTURE.png OFFSET_X OFFSET_Y\n", argv[0]);
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const int dx = std::atoi(argv[3]);
    const int dy = std::atoi(argv[4]);
    if (shot.isNull() || picture.isNull()) {
        std::fprintf(stderr, "cannot read the images\n");
        return 2;
    }
    struct Result {
        int top = -1;
        long compared = 0, mismatched = -1;
    } best;
    for (int top = 0; top <= 120; ++top) {
        long compared = 0, mismatched = 0;
        for (int y = 0; y < picture.height(); ++y) {
            const int sy = top + dy + y;
            if (sy < top || sy >= shot.height()) continue;
            const QRgb* want = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            const QRgb* got = reinterpret_cast<const QRgb*>(shot.constScanLine(sy));
            for (int x = 0; x < picture.width(); ++x) {
                const int sx = dx + x;
                if (sx < 0 || sx >= shot.width()) continue;
                ++compared;
                if ((want[x] & 0xffffff) != (got[sx] & 0xffffff)) ++mismatched;
            }
        }
        if (best.mismatched < 0 || mismatched < best.mismatched) best = {top, compared, mismatched};
    }
    std::printf("client top %d: %ld of %ld picture pixels differ\n", best.top, best.mismatched, best.compared);
    const long all = long(picture.width()) * picture.height();
    if (best.top < 1 || best.compared * 10 < all * 9) {
        std::fprintf(stderr, "the picture is not where it belongs\n");
        return 1;
    }
    return best.mismatched == 0 ? 0 : 1;
}
