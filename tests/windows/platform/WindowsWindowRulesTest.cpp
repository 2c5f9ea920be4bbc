// The window rules' Windows side on real windows of Windows' own platform: the colour key's window
// region, the tool-window style, the empty caption, the topmost band and the activation after a
// modal window, read back from Windows itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>
#include <windows.h>

#include "platform/FocusReturn.h"
#include "platform/ShapedWindow.h"
#include "platform/Topmost.h"
#include "platform/WindowManagerHints.h"

namespace {

HWND handleOf(QWidget& window) { return reinterpret_cast<HWND>(window.winId()); }

LONG_PTR extendedStyle(QWidget& window) { return GetWindowLongPtrW(handleOf(window), GWL_EXSTYLE); }

// A frameless window that paints a picture of its own size, pixel for pixel.
class PictureWindow : public QWidget {
public:
    explicit PictureWindow(QImage picture) : QWidget(nullptr, Qt::FramelessWindowHint), picture_(std::move(picture)) {
        setFixedSize(picture_.size());
    }
    void setPicture(QImage picture) { picture_ = std::move(picture); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

// Key-coloured all over but for a blue block, a green bar and a lone red pixel, with no soft edges.
QImage keyedPicture() {
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(platform::KeyColour);
    QPainter painter(&picture);
    painter.fillRect(QRect(4, 4, 20, 30), Qt::blue);
    painter.fillRect(QRect(30, 10, 30, 3), Qt::green);
    painter.fillRect(QRect(63, 47, 1, 1), Qt::red);
    return picture;
}

// Every pixel of the window and a ring around it: in the window's region exactly where the picture
// is not the key colour.
void expectRegionFollows(QWidget& window, const QImage& picture) {
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(handleOf(window), region), ERROR);
    int wrong = 0;
    for (int y = -2; y < picture.height() + 2; ++y)
        for (int x = -2; x < picture.width() + 2; ++x) {
            const bool shown = picture.rect().contains(x, y) && picture.pixel(x, y) != platform::KeyColour;
            if ((PtInRegion(region, x, y) != 0) != shown && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << (shown ? " is cut out" : " shows");
        }
    DeleteObject(region);
    EXPECT_EQ(wrong, 0);
}

TEST(WindowsColourKey, TheWindowsRegionHoldsThePicturesPixelsAndNotTheKeys) {
    QImage picture = keyedPicture();
    PictureWindow window(picture);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (window.devicePixelRatio() != 1.0) GTEST_SKIP() << "the desktop scales windows; the picture is in device pixels";
    platform::makeColourKeyed(window);
    expectRegionFollows(window, picture);

    // A part drawn anew: the block is keyed out there and a bar comes; the rest stays.
    const QRect area(0, 0, 32, 48);
    QPainter painter(&picture);
    painter.fillRect(area, QColor::fromRgb(platform::KeyColour));
    painter.fillRect(QRect(2, 40, 28, 4), Qt::black);
    painter.end();
    window.setPicture(picture);
    platform::updateColourKey(window, {area});
    expectRegionFollows(window, picture);
}

TEST(WindowsColourKey, AWindowOfKeyColourAloneShowsNothing) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(platform::KeyColour);
    PictureWindow window(picture);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    platform::makeColourKeyed(window);
    expectRegionFollows(window, picture);
}

TEST(WindowsWindowHints, AWindowKeptOutOfTheTaskbarIsAToolWindowWithNoCaption) {
    QWidget plain(nullptr, Qt::FramelessWindowHint);
    QWidget kept(nullptr, Qt::FramelessWindowHint);
    platform::keepOutOfTaskbar(kept);
    platform::showNoCaption(kept);
    plain.show();
    kept.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kept));
    EXPECT_FALSE(extendedStyle(plain) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(extendedStyle(kept) & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(extendedStyle(kept) & WS_EX_APPWINDOW);
    EXPECT_EQ(GetWindowTextLengthW(handleOf(kept)), 0);
}

// Only the left button's drag is Windows' own (it ends on the left button's release).
TEST(WindowsWindowHints, OnlyTheLeftButtonStartsWindowsMove) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                            Qt::NoModifier);
    EXPECT_FALSE(platform::startWindowMove(window, right));
}

TEST(WindowsTopmost, TheBandGoesOnAndOffWithoutActivatingTheWindow) {
    QWidget active;
    active.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&active));
    SetForegroundWindow(handleOf(active));
    ASSERT_TRUE(QTest::qWaitFor([&] { return GetForegroundWindow() == handleOf(active); }));

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    platform::setTopmost(window, true);
    EXPECT_TRUE(extendedStyle(window) & WS_EX_TOPMOST);
    EXPECT_EQ(GetForegroundWindow(), handleOf(active));
    platform::setTopmost(window, false);
    EXPECT_FALSE(extendedStyle(window) & WS_EX_TOPMOST);
    EXPECT_EQ(GetForegroundWindow(), handleOf(active));
}

TEST(WindowsTopmost, AWindowPutInTheBandBeforeItIsMadeIsMadeInIt) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    platform::setTopmost(window, true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(extendedStyle(window) & WS_EX_TOPMOST);
}

// The window that was active when a modal window opened is in front again once it has closed,
// though another window came to the front meanwhile.
TEST(WindowsFocusReturn, TheWindowActiveBeforeComesToTheFrontAgain) {
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }));
    QWidget other;  // stays in front unless the owner is brought back
    {
        const platform::FocusReturn focusReturn;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        SetForegroundWindow(handleOf(other));
        ASSERT_TRUE(QTest::qWaitFor([&] { return GetForegroundWindow() == handleOf(other); }));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return GetForegroundWindow() == handleOf(owner); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }));
}

}  // namespace
