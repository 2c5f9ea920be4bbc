// The About window on a real X server: its shape cuts it out of the screen at the scale the
// screen has (the same program runs on screens scaled 1, 1.25, 1.5 and 2), its torches never show
// the key colour as they burn, and it can be dragged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <QLatin1String>
#include <QTimer>
#include <string_view>

#include "about/frmAbout.h"
#include "support/Controls.h"
#include "support/about/AboutFakes.h"
#include "support/x11/X11Helpers.h"

namespace {


// An About window shown over the backdrop, with its torches stopped so that the test moves them
// on, one tick at a time.
class AboutWindowOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(showAndWaitUntilActive(&below));
        ASSERT_TRUE(showAndWaitUntilActive(&about));
        control<QTimer>(about, QStringLiteral("tmrImg"))->stop();
    }
    bool followsThePicture() { return KeyedWindowOnScreen(about, Qt::green).offThePicture().isEmpty(); }

    GreenBackdrop below;
    RecordingMusic sound;
    RecordingLinks links;
    // Over a window of the program's, as the main window shows it.
    about::frmAbout about{fakeAboutContext(sound, links)};
};

}  // namespace

TEST_F(AboutWindowOnScreen, ShowsNoKeyColourAndItsShapeFollowsThePicture) {
    about.tmrImg_Timer();  // a torch frame in both torch boxes
    // The window manager shapes its frame after the window's own shape changed.
    waitUntil([&] { return followsThePicture(); });
    const KeyedWindowOnScreen seen(about, Qt::green);
    EXPECT_TRUE(seen.showsOnlyThePicture());

    struct Case { QPoint inWindow; bool cutOut; };
    const Case cases[] = {
        {QPoint(10, 300), true},    // outside the panel
        {QPoint(5, 40), true},      // beside the left torch
        {QPoint(32, 100), false},   // the left torch's handle
        {QPoint(560, 100), false},  // the right torch's handle
        {QPoint(150, 75), false},   // the panel's face
        {QPoint(300, 5), false},    // the panel's white rim
        {QPoint(4, 356), true},     // the window's bottom left corner
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.cutOut ? seen.letsThrough(c.inWindow) : seen.shows(c.inWindow))
            << seen.describe(c.inWindow).toStdString();
    // A grille lets the desktop through its gaps but shows its lattice.
    int through = 0, shown = 0;
    for (int y = 110; y < 280; ++y) {
        through += seen.letsThrough(QPoint(100, y));
        shown += seen.shows(QPoint(100, y));
    }
    EXPECT_GT(through, 50);
    EXPECT_GT(shown, 10);
}

// Each tick changes the torches' shape: the screen must show no key colour at any moment, so it is
// looked at as soon as the tick returns, before the program handles any other event.
TEST_F(AboutWindowOnScreen, TorchTicksNeverShowTheKeyColour) {
    for (int tick = 0; tick < 2 * about::frmAbout::TorchFrames; ++tick) {
        about.tmrImg_Timer();
        EXPECT_EQ(KeyedWindowOnScreen(about, Qt::green).keyColouredPixels(), 0) << "tick " << tick;
    }
    // And once the window manager has followed, the shape is the last frame's.
    EXPECT_TRUE(waitUntil([&] { return followsThePicture(); }));
}

// Any button drags the window, and the drag ends when that button is released: the window stays
// where it was let go, and the next click goes where it is made instead of ending a drag.
TEST_F(AboutWindowOnScreen, MovesWhenItsFaceIsDraggedWithAnyButton) {
    // A drag of the left button is the window manager's own move; the program follows a drag of
    // another button itself, which moves the window only where the window manager lets a program
    // move its windows (weston does not; the drag still ends with its button).
    const bool programMovesItsWindow = windowManagerName() != QLatin1String("Weston WM");
    for (const char* button : {"1", "2", "3"}) {
        SCOPED_TRACE(button);
        const QPoint origin = about.geometry().topLeft();
        const QPoint placed = nativeGeometry(about).topLeft();
        // Steps that are whole device pixels at every scale the tests run at.
        const QPoint grip = origin + QPoint(150, 75);
        // The press reaches the window, which hands the drag to the window manager, and the window
        // manager has taken it before the hand moves on, as under a user's hand. A compositor hears
        // the hand directly but the hand-over only through the program, so on a busy machine it may
        // otherwise see the button go up before it is asked to move the window.
        ArrivingEvents presses(QEvent::MouseButtonPress);
        ASSERT_TRUE(xdotool(QStringList{"mousemove"} + screenPoint(grip) + QStringList{"mousedown", button}));
        ASSERT_TRUE(presses.waitFor());
        QApplication::sync();
        ASSERT_TRUE(windowManagerCaughtUp());
        ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + screenPoint(grip + QPoint(40, 32))));
        ASSERT_TRUE(xdotool(QStringList{"mousemove", "--sync"} + screenPoint(grip + QPoint(60, 48)) +
                            QStringList{"mouseup", button}));
        // Where the X server has the window, as the screen shows it: weston moves it there without
        // telling the program, whose own idea of its place then stays behind.
        const bool moves = std::string_view(button) == "1" || programMovesItsWindow;
        const QPoint expected = moves ? placed + (QPointF(60, 48) * screenRatio()).toPoint() : placed;
        EXPECT_TRUE(waitUntil([&] { return nativeGeometry(about).topLeft() == expected; }))
            << nativeGeometry(about).x() << "," << nativeGeometry(about).y();

        // The hand moves on and clicks the report: the click arrives there, and the window did not
        // follow (a window manager still moving it would take the click to end the move).
        // Its place is reckoned from where the X server has the window.
        const QWidget* report = control<QWidget>(about, QStringLiteral("txtDatos"));
        const QPoint onReport = expected + (QPointF(report->geometry().center()) * screenRatio()).toPoint();
        ArrivingEvents clicks(QEvent::MouseButtonPress);
        ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(onReport.x()), QString::number(onReport.y()),
                             "click", "1"}));
        EXPECT_TRUE(clicks.waitFor()) << "the drag was still on";
        EXPECT_EQ(nativeGeometry(about).topLeft(), expected);
    }
}

// The About window, over the window that opens it, is no window of the taskbar or the pager, where
// the window manager keeps such states.
TEST_F(AboutWindowOnScreen, StaysOutOfTheTaskbar) {
    if (!windowManagerSupports("_NET_WM_STATE_SKIP_TASKBAR")) GTEST_SKIP() << "this window manager keeps no taskbar";
    about::frmAbout opened(fakeAboutContext(sound, links), &below);
    ASSERT_TRUE(showAndWaitUntilActive(&opened));
    const QStringList states = windowManagerStates(opened);
    EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))) << states.join(u' ').toStdString();
    EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER"))) << states.join(u' ').toStdString();
}
