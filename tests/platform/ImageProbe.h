#pragma once
#include <climits>
#include <functional>

#include <QImage>
#include <QPainter>

#include "QtCanvas.h"

namespace pelorin::test {

// A white image of the given size with a canvas drawn on it by `draw`.
inline QImage Drawn(int w, int h, const std::function<void(QtCanvas&)>& draw, QColor background = Qt::white) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    {
        QtCanvas canvas(painter);
        draw(canvas);
    }
    painter.end();
    return image;
}

inline QRgb Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }
inline constexpr QRgb kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGray = 0x808080;

// The smallest rectangle holding every pixel that is not `background`.
inline QRect Ink(const QImage& image, QRgb background = kWhite) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Px(image, x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace pelorin::test
