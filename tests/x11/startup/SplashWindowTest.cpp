// The splash and the hand-over to the main window on a real X server with a window manager. The
// same program runs on screens scaled 1, 1.25, 1.5 and 2 (Xft.dpi or QT_SCALE_FACTOR); the screen
// is always 1024 x 768 logical pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QScreen>
#include <cstdlib>
#include <memory>

#include "mainwindow/frmVelnora.h"
#include "startup/frmSplash.h"
#include "support/x11/X11Helpers.h"

namespace {


class SplashWindowTest : public ::testing::Test {
protected:
    void openSplash() {
        splash = new startup::frmSplash([this] {
            mainWindow = std::make_unique<mainwindow::frmVelnora>();
            mainWindow->show();
        });
        ASSERT_TRUE(showAndWaitUntilActive(splash));
    }
    void TearDown() override {
        delete splash.data();
        if (mainWindow) {
            mainWindow->hide();
            mainWindow.reset();
        }
    }
    QPointer<startup::frmSplash> splash;
    std::unique_ptr<mainwindow::frmVelnora> mainWindow;
};

}  // namespace

TEST_F(SplashWindowTest, ShowsNoKeyColourAndItsShapeFollowsThePicture) {
    GreenBackdrop below;
    ASSERT_TRUE(showAndWaitUntilActive(&below));
    openSplash();

    const KeyedWindowOnScreen seen(*splash, Qt::green);
    EXPECT_TRUE(seen.showsOnlyThePicture());
    struct Case { QPoint inWindow; bool cutOut; };
    const Case cases[] = {
        {QPoint(2, 2), true},      // the picture's clear corner
        {QPoint(477, 200), true},  // the strip right of the picture
        {QPoint(236, 168), false}, // the padlock
        {QPoint(236, 53), false},  // the shield's rim at its top
        {QPoint(236, 300), false}, // the ribbon
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.cutOut ? seen.letsThrough(c.inWindow) : seen.shows(c.inWindow))
            << seen.describe(c.inWindow).toStdString();
}

// Where the X server has it, as the screen shows it: in the middle of the screen. (weston 14 tells
// the program a place inside its own frame instead, so the program's idea of it is not asked.)
TEST_F(SplashWindowTest, SplashIsCentred) {
    openSplash();
    ASSERT_FALSE(splash.isNull());
    const QPoint placed = nativeGeometry(*splash).topLeft();
    const QPoint centred = (QPointF(272, 194) * screenRatio()).toPoint();
    EXPECT_LE((placed - centred).manhattanLength(), 1) << placed.x() << "," << placed.y();
}

// A splash has no caption, not even the program's name, and is no window of the taskbar or the
// pager, where the window manager keeps such states.
TEST_F(SplashWindowTest, StaysOutOfTheTaskbarWithoutACaption) {
    openSplash();
    EXPECT_EQ(serverCaption(*splash), QStringLiteral("|"));
    if (!windowManagerSupports("_NET_WM_STATE_SKIP_TASKBAR")) return;
    const QStringList states = windowManagerStates(*splash);
    EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))) << states.join(u' ').toStdString();
    EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER"))) << states.join(u' ').toStdString();
}

TEST_F(SplashWindowTest, ClicksGoThroughItsCutOutParts) {
    GreenBackdrop below;
    ASSERT_TRUE(showAndWaitUntilActive(&below));

    openSplash();
    ASSERT_FALSE(splash.isNull());

    // (2, 2) inside the splash is see-through: the click lands on the window below.
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + screenPoint(QPoint(274, 196)) + QStringList{"click", "1"}));
    EXPECT_TRUE(waitUntil([&] { return below.clicks == 1; }));
    // The picture itself takes the click, and a click does not close the splash.
    ArrivingEvents releases(QEvent::MouseButtonRelease);
    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + screenPoint(QPoint(512, 300)) + QStringList{"click", "1"}));
    ASSERT_TRUE(releases.waitFor());
    EXPECT_EQ(below.clicks, 1);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(mainWindow, nullptr);
}

TEST_F(SplashWindowTest, CharacterKeysCloseItAndOtherKeysDoNot) {
    struct Case { const char* key; bool closes; };
    const Case cases[] = {{"Left", false}, {"F1", false}, {"shift", false},
                          {"Escape", true}, {"Return", true}, {"a", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        openSplash();
        ArrivingEvents releases(QEvent::KeyRelease);
        ASSERT_TRUE(xdotool({"key", c.key}));
        if (c.closes) {
            EXPECT_TRUE(waitUntil([&] { return splash.isNull(); }));
            ASSERT_NE(mainWindow, nullptr);
            mainWindow->hide();
            mainWindow.reset();
        } else {
            ASSERT_TRUE(releases.waitFor());
            EXPECT_TRUE(splash->isVisible());
            EXPECT_EQ(mainWindow, nullptr);
            delete splash.data();
        }
    }
}

TEST_F(SplashWindowTest, WithoutAKeyTheTimerHandsOverToACentredMainWindow) {
    openSplash();
    ASSERT_TRUE(waitUntil([&] { return splash.isNull(); }, 6000));
    ASSERT_NE(mainWindow, nullptr);
    // Centred by its outer size, once the window manager has put its frame around it.
    const QPoint screenCentre = QApplication::primaryScreen()->geometry().center();
    const auto centredInFrame = [&] {
        const QRect frame = mainWindow->frameGeometry();
        return mainWindow->isVisible() && frame != mainWindow->geometry() &&
               std::abs(frame.center().x() - screenCentre.x()) <= 1 &&
               std::abs(frame.center().y() - screenCentre.y()) <= 1;
    };
    EXPECT_TRUE(waitUntil(centredInFrame)) << mainWindow->frameGeometry().x() << "," << mainWindow->frameGeometry().y();
}
