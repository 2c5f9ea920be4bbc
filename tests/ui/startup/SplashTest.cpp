/*
 * Tests the splash window. On opening it asks once to be kept on top and takes its fixed size,
 * frameless key-coloured look and masked picture. It also starts a 3000 ms intro timer. The
 * fixture gives frmSplash a SplashContext whose setTopMost records each state word, and a
 * hand-over callback that records "main shown", so each test reads the order of calls from events.
 * The timer leaves the topmost band before handing over, while a character key hands over at once;
 * afterwards the window destroys itself, and it hands over only once.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "startup/ModIntro.h"
#include "startup/frmSplash.h"
#include "support/KeyInput.h"

namespace {

// Records every topmost change and every hand-over, in order.
class SplashTest : public ::testing::Test {
protected:
    // splash is a QPointer, so it is null once the window has destroyed itself, and deleting a
    // null pointer does nothing.
    void TearDown() override { delete splash.data(); }
    void openSplash() {
        startup::SplashContext context;
        context.setTopMost = [this](const QString& state, QWidget&) { events.push_back(state.toStdString()); };
        splash = new startup::frmSplash([this] { events.push_back("main shown"); }, std::move(context));
        splash->show();
    }
    std::vector<std::string> events;
    QPointer<startup::frmSplash> splash;
};

}  // namespace

TEST_F(SplashTest, LoadCentresKeysAndRaisesTheSplash) {
    openSplash();
    // Opening alone sends one topmost request and no hand-over.
    EXPECT_EQ(events, (std::vector<std::string>{"Enabled"}));
    EXPECT_EQ(splash->size(), QSize(480, 380));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(255, 0, 255));
    auto* picture = splash->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, -2, 475, 380));
    EXPECT_EQ(picture->pixmap().size(), QSize(475, 380));
    EXPECT_FALSE(splash->mask().isEmpty());
    EXPECT_FALSE(splash->mask().contains(QPoint(2, 2)));    // a see-through corner
    EXPECT_FALSE(splash->mask().contains(QPoint(477, 200))); // the strip right of the picture

    auto* timer = splash->findChild<QTimer*>(QStringLiteral("trmIntro"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 3000);
}

TEST_F(SplashTest, TimerLeavesTheTopmostBandThenHandsOver) {
    openSplash();
    // Calls the timer's slot directly instead of waiting the 3000 ms.
    splash->trmIntro_Timer();
    EXPECT_EQ(events, (std::vector<std::string>{"Enabled", "Disabled", "main shown"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }));  // the window is destroyed
}

TEST_F(SplashTest, CharacterKeysCloseAtOnceOtherKeysDoNot) {
    struct Case { int key; QString text; Qt::KeyboardModifiers mods; bool closes; };
    const Case cases[] = {
        {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, true},
        {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, true},
        {Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, true},
        {Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier, true},
        {Qt::Key_Left, QString(), Qt::NoModifier, false},
        {Qt::Key_F1, QString(), Qt::NoModifier, false},
        {Qt::Key_Shift, QString(), Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        // Each case opens a fresh splash, so events is cleared first and the pointer is assigned
        // again.
        events.clear();
        openSplash();
        typeKey(splash, c.key, c.text, c.mods);
        if (c.closes) {
            // No "Disabled": the key path does not leave the topmost band first.
            EXPECT_EQ(events, (std::vector<std::string>{"Enabled", "main shown"})) << c.key;
            EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }));
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"Enabled"})) << c.key;
            EXPECT_TRUE(splash->isVisible());
            // A splash that stayed open is deleted here, because the next openSplash overwrites
            // the pointer and TearDown deletes only the last one.
            delete splash.data();
        }
    }
}

TEST_F(SplashTest, ClicksDoNothingAndTheSplashClosesOnce) {
    openSplash();
    // A click inside the window leaves it open; the key that follows is what closes it.
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(240, 200));
    EXPECT_TRUE(splash->isVisible());
    typeKey(splash, Qt::Key_A, QStringLiteral("a"));
    splash->trmIntro_Timer();  // a tick that comes too late finds nothing to hand over
    EXPECT_EQ(std::count(events.begin(), events.end(), "main shown"), 1);
}

// The words act on the window's own flag, which the window manager is asked to follow.
TEST(SetTopMost, OnlyTheExactWordsAct) {
    // The window is shown first so that windowHandle() gives a window whose flags can be read.
    QWidget window;
    window.show();
    std::vector<bool> onTop;
    for (const char* word : {"Enabled", "enabled", "ENABLED", "Disabled ", "", "Activado", "Disabled", "Enabled "}) {
        startup::ModIntro::SetTopMost(QString::fromUtf8(word), window);
        onTop.push_back(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }
    // Traced: "Enabled" sets the flag, the next five words leave it set, "Disabled" clears it, and
    // "Enabled " with its trailing space leaves it clear.
    EXPECT_EQ(onTop, (std::vector<bool>{true, true, true, true, true, true, false, false}));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}
