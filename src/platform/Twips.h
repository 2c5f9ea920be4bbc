#pragma once
// Window positions and sizes are given in twips: 1/1440 inch, 15 twips to the pixel at 96 dpi.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace twips {

inline constexpr int PerPixel = 15;

// Twips to whole pixels, to the nearest pixel.
constexpr int toPixels(int value) {
    return value >= 0 ? (value + PerPixel / 2) / PerPixel : -((-value + PerPixel / 2) / PerPixel);
}
constexpr int fromPixels(int pixels) { return pixels * PerPixel; }

inline QRect rect(int left, int top, int width, int height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
inline QSize size(int width, int height) { return QSize(toPixels(width), toPixels(height)); }
inline QPoint point(int left, int top) { return QPoint(toPixels(left), toPixels(top)); }

}  // namespace twips
