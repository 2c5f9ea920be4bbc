// The colour key's pure parts: which device pixels a logical pixel covers, the shown part of a
// drawing (neither key-coloured nor clear) as a compact region, the logical mask that never shows
// a key-coloured device pixel, and the hard-edged pictures drawn on the key colour.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <cstdlib>
#include <ios>

#include "controls/KeyedPicture.h"
#include "platform/ShapedWindow.h"

using platform::KeyColour;

namespace {

// An opaque pixel of a colour, within the rounding of the premultiplied edges it was resized from.
bool opaqueIn(QRgb pixel, QRgb colour) {
    return qAlpha(pixel) == 255 && std::abs(qRed(pixel) - qRed(colour)) <= 6 &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= 6 && std::abs(qBlue(pixel) - qBlue(colour)) <= 6;
}

QImage keyed(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(KeyColour);
    return image;
}

// A device region with straight and slanted edges, one-pixel steps and a hole.
QRegion awkwardShape() {
    QRegion shape(QRect(3, 2, 17, 13));
    for (int y = 0; y < 9; ++y) shape += QRect(20, 2 + y, 1 + y, 1);  // a stair
    shape -= QRect(7, 5, 3, 4);
    shape += QRect(1, 16, 1, 1);  // a lone pixel
    return shape;
}

}  // namespace

TEST(ShapedWindow, ALogicalRectangleCoversEveryDevicePixelItTouches) {
    struct Case { QRect logical; qreal ratio; QRect device; };
    const Case cases[] = {
        {QRect(0, 0, 601, 361), 1.0, QRect(0, 0, 601, 361)},
        {QRect(3, 1, 2, 1), 2.0, QRect(6, 2, 4, 2)},
        {QRect(1, 1, 1, 1), 1.5, QRect(1, 1, 2, 2)},    // 1.5 to 3: device pixels 1 and 2
        {QRect(2, 2, 1, 1), 1.5, QRect(3, 3, 2, 2)},    // 3 to 4.5: device pixels 3 and 4
        {QRect(0, 0, 601, 361), 1.5, QRect(0, 0, 902, 542)},
        {QRect(2, 0, 1, 1), 1.25, QRect(2, 0, 2, 2)},   // 2.5 to 3.75
        {QRect(4, 4, 4, 4), 1.25, QRect(5, 5, 5, 5)},   // 5 to 10: whole pixels
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::devicePixelsOf(c.logical, c.ratio), c.device) << c.ratio;
}

TEST(ShapedWindow, ShownPixelsAreEveryPixelNeitherKeyColouredNorClearInQRegionsOwnBands) {
    const QRegion shape = awkwardShape();
    QImage image = keyed(QSize(32, 20));
    {
        QPainter painter(&image);
        painter.setClipRegion(shape);
        painter.fillRect(image.rect(), QColor(254, 0, 255));  // one step from the key colour
    }
    // Equal regions have the same rectangles: the built region is as compact as QRegion's own.
    EXPECT_EQ(platform::shownPixels(image, image.rect()), shape);
    EXPECT_EQ(platform::shownPixels(image, QRect(0, 0, 10, 20)), shape & QRect(0, 0, 10, 20));
    EXPECT_EQ(platform::shownPixels(keyed(QSize(8, 8)), QRect(0, 0, 8, 8)), QRegion());

    // A window with an alpha channel leaves its see-through parts fully clear instead: those are
    // cut out as well, and a pixel with the least cover is shown.
    QImage clear(QSize(32, 20), QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    {
        QPainter painter(&clear);
        painter.setClipRegion(shape);
        painter.fillRect(clear.rect(), QColor(0, 0, 0, 1));
    }
    EXPECT_EQ(platform::shownPixels(clear, clear.rect()), shape);

    // A plain rectangle is one rectangle, however many rows it has.
    QImage block = keyed(QSize(40, 300));
    block.fill(Qt::white);
    EXPECT_EQ(platform::shownPixels(block, block.rect()).rectCount(), 1);
}

// Qt turns a logical mask into device pixels rectangle by rectangle, rounding each one's edges on
// its own (QRectF::toRect); whatever the rectangles, no device pixel outside the shown ones may
// come out.
TEST(ShapedWindow, TheLogicalMaskNeverShowsADevicePixelOutsideTheShape) {
    const QRegion device = awkwardShape();
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QRegion logical = platform::logicalInside(device, ratio);
        EXPECT_FALSE(logical.isEmpty()) << ratio;
        for (const QRect& r : logical) {
            const QRect rounded = QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toRect();
            EXPECT_EQ(QRegion(rounded) - device, QRegion()) << ratio << " " << r.x() << "," << r.y() << " "
                                                            << r.width() << "x" << r.height();
            EXPECT_EQ(QRegion(platform::devicePixelsOf(r, ratio)) - device, QRegion()) << ratio;
        }
    }
    EXPECT_EQ(platform::logicalInside(device, 1.0), device);
    // Each logical pixel whose device pixels are all shown is kept.
    EXPECT_EQ(platform::logicalInside(QRegion(0, 0, 4, 4), 2.0), QRegion(0, 0, 2, 2));
    EXPECT_EQ(platform::logicalInside(QRegion(1, 0, 4, 4), 2.0), QRegion(1, 0, 1, 2));
    EXPECT_EQ(platform::logicalInside(QRegion(0, 0, 3, 3), 1.5), QRegion(0, 0, 2, 2));
}

TEST(KeyedPicture, ResizedPicturesHaveOnlyClearOrOpaquePixelsInTheirOwnColours) {
    // A soft-edged red disc on a clear ground, as a smooth resize would leave it.
    QImage disc(40, 40, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    {
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30, 10));
        painter.drawEllipse(QRectF(4.5, 4.5, 30, 30));
    }
    for (const QSize size : {QSize(30, 30), QSize(50, 50), QSize(25, 33)}) {
        const QImage hard = controls::KeyedPicture::hardEdged(disc, size);
        ASSERT_EQ(hard.size(), size);
        int opaque = 0;
        for (int y = 0; y < hard.height(); ++y)
            for (int x = 0; x < hard.width(); ++x) {
                // An edge pixel keeps the disc's colour, without the clear part's share.
                const QRgb pixel = hard.pixel(x, y);
                const bool disc = opaqueIn(pixel, qRgb(200, 30, 10));
                ASSERT_TRUE(qAlpha(pixel) == 0 || disc) << x << "," << y << " " << std::hex << pixel;
                opaque += disc;
            }
        EXPECT_GT(opaque, size.width() * size.height() / 3);
    }
    // A pixel more than half covered keeps the full colour; one less than half covered is clear.
    QImage stripe(3, 1, QImage::Format_ARGB32);
    stripe.setPixel(0, 0, qRgb(20, 200, 40));
    stripe.setPixel(1, 0, qRgb(20, 200, 40));
    stripe.setPixel(2, 0, qRgba(0, 0, 0, 0));
    EXPECT_TRUE(opaqueIn(controls::KeyedPicture::hardEdged(stripe, QSize(1, 1)).pixel(0, 0), qRgb(20, 200, 40)));
    stripe.setPixel(1, 0, qRgba(0, 0, 0, 0));
    EXPECT_EQ(qAlpha(controls::KeyedPicture::hardEdged(stripe, QSize(1, 1)).pixel(0, 0)), 0);
}
