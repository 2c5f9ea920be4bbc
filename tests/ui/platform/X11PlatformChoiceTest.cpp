#include <gtest/gtest.h>

#include <QString>
#include <utility>

#include "platform/AppSetup.h"

// Whatever QT_QPA_PLATFORM says, the windows go to X11; only Qt's headless platforms, asked for on
// purpose, are kept.
TEST(StartMessage, EveryPlatformSettingButAHeadlessOneGivesX11) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "xcb"},
        {"xcb", "xcb"},
        {"wayland", "xcb"},
        {"wayland-egl", "xcb"},
        {"wayland;xcb", "xcb"},
        {"eglfs", "xcb"},
        {"no-such-platform", "xcb"},
        {" ", "xcb"},
        {"offscreen", "offscreen"},
        {"minimal", "minimal"},
        {"offscreen:fontengine=freetype", "offscreen:fontengine=freetype"},
    };
    for (const auto& [requested, chosen] : cases)
        EXPECT_EQ(platform::platformFor(QString::fromUtf8(requested)), QString::fromUtf8(chosen)) << requested;
}
