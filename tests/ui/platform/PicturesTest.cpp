// The program's icon and hand pointer on screens with one and with two device pixels to each
// logical pixel: each density gets its own drawing, compared pixel by pixel with the files among
// the resources. ctest runs these tests once as they are and once more with QT_SCALE_FACTOR=2, where
// the windows' own calls (an icon's pixmap(32, 32) in a label, handCursor()) meet a ratio of 2.

#include <gtest/gtest.h>

#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <Qt>
#include <ios>

#include "platform/Cursors.h"
#include "platform/Pictures.h"

namespace {

const QString PlainIcon = QStringLiteral(":/velnora.ico");  // its first image is the 32 x 32 one
const QString DenseIcon = QStringLiteral(":/velnora@2x.png");
const QString PlainHand = QStringLiteral(":/hand.cur");
const QString DenseHand = QStringLiteral(":/hand@2x.cur");

// Pixels in one format and without a device pixel ratio, so that two pictures compare by what they
// show.
QImage pixelsOf(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QImage drawing(const QString& path) {
    QImageReader reader(path);
    return pixelsOf(reader.read());
}

// Whether a picture shows the expected pixels; where it does not, the first pixel that differs.
::testing::AssertionResult samePixels(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return ::testing::AssertionFailure() << "the picture is " << shown.width() << " x " << shown.height()
                                             << " pixels instead of " << expected.width() << " x " << expected.height();
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << shown.pixel(x, y) << " instead of "
                       << expected.pixel(x, y) << " (ARGB)";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

qreal screenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

}  // namespace

// Asked for 32 x 32 logical pixels, the icon gives the 32 x 32 drawing where a logical pixel is one
// device pixel and the 64 x 64 drawing where it is two, never the other one resized.
TEST(ProgramIcon, ThirtyTwoLogicalPixelsAreTheDrawingOfTheirDensity) {
    ASSERT_FALSE(samePixels(drawing(DenseIcon), drawing(PlainIcon).scaled(64, 64))) << "the test could not tell them apart";
    const struct {
        qreal ratio;
        QString file;
        int pixels;
    } cases[] = {{1, PlainIcon, 32}, {2, DenseIcon, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QPixmap pixmap = platform::programIcon().pixmap(QSize(32, 32), c.ratio);
        EXPECT_EQ(pixmap.size(), QSize(c.pixels, c.pixels));
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(32, 32));
        EXPECT_TRUE(samePixels(pixelsOf(pixmap.toImage()), drawing(c.file)));
    }
}

// As the About window shows it: a 32 x 32 label given the window icon's pixmap(32, 32), which takes
// the application's ratio. What the label paints is the drawing for that ratio, pixel for pixel.
TEST(ProgramIcon, ALabelShowsTheDrawingForTheScreen) {
    QWidget window;
    window.setWindowIcon(platform::programIcon());
    auto* label = new QLabel(&window);
    label->setFixedSize(32, 32);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setPixmap(window.windowIcon().pixmap(32, 32));

    const QImage expectedDrawing = drawing(screenRatio() > 1 ? DenseIcon : PlainIcon);
    QImage expected(expectedDrawing.size(), QImage::Format_ARGB32);
    expected.fill(QColor(Qt::darkCyan));
    QPainter(&expected).drawImage(0, 0, expectedDrawing);

    EXPECT_TRUE(samePixels(pixelsOf(label->grab().toImage()), expected));
}

// The pointer keeps its logical size and its fingertip: every ratio above 1 gets the drawing at
// twice the density with a pixmap of ratio 2. The hot spot is counted in the pixmap's own pixels,
// as the X server takes it, so it is twice as far in at twice the density and falls on the
// fingertip of either drawing.
TEST(HandPointer, EachRatioGetsItsDrawingAndPointsWithTheFingertip) {
    const struct {
        qreal ratio;
        QString file;
        int density;
    } cases[] = {{1, PlainHand, 1}, {1.5, DenseHand, 2}, {2, DenseHand, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QCursor hand = platform::handCursor(c.ratio);
        ASSERT_EQ(hand.shape(), Qt::BitmapCursor);
        const QPixmap pixmap = hand.pixmap();
        EXPECT_EQ(pixmap.devicePixelRatio(), c.density);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(32, 32));
        const QImage pixels = pixelsOf(pixmap.toImage());
        EXPECT_TRUE(samePixels(pixels, drawing(c.file)));
        EXPECT_EQ(hand.hotSpot(), QPoint(6, 0) * c.density);
        EXPECT_EQ(pixels.pixel(hand.hotSpot()), qRgb(0, 0, 0)) << "the hot spot is off the fingertip's outline";
    }
}

// The windows ask for the hand without a ratio: they get the one for the primary screen.
TEST(HandPointer, WithoutARatioFollowsThePrimaryScreen) {
    const QCursor hand = platform::handCursor();
    EXPECT_TRUE(samePixels(pixelsOf(hand.pixmap().toImage()), drawing(screenRatio() > 1 ? DenseHand : PlainHand)));
    EXPECT_EQ(hand.pixmap().devicePixelRatio(), screenRatio() > 1 ? 2 : 1);
    EXPECT_EQ(hand.hotSpot(), QPoint(6, 0) * (screenRatio() > 1 ? 2 : 1));
}

// A cursor file that is missing or is no cursor gives the toolkit's own pointing hand.
TEST(HandPointer, AFileThatCannotBeReadGivesTheToolkitsHand) {
    for (const QString& path : {QStringLiteral(":/no-such.cur"), DenseIcon}) {
        SCOPED_TRACE(path.toStdString());
        for (const qreal ratio : {1.0, 2.0}) {
            EXPECT_EQ(platform::cursorFromFile(path, ratio).shape(), Qt::PointingHandCursor);
        }
    }
}
