#pragma once
// Window positions and sizes are given in twips: 1/1440 inch, 15 twips to the pixel at 96 dpi.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace platform {

inline constexpr int TwipsPerPixel = 15;

// Twips to whole pixels, to the nearest pixel.
constexpr int twipsToPixels(int value) {
    return value >= 0 ? (value + TwipsPerPixel / 2) / TwipsPerPixel : -((-value + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
inline QSize twipsSize(int width, int height) { return QSize(twipsToPixels(width), twipsToPixels(height)); }
inline QPoint twipsPoint(int left, int top) { return QPoint(twipsToPixels(left), twipsToPixels(top)); }

}  // namespace platform
