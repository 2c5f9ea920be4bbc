#include <gtest/gtest.h>

#include <QString>
#include <utility>

#include "platform/AppSetup.h"

// Whatever QT_QPA_PLATFORM says, the windows go to Windows' own platform; only Qt's headless
// platforms, asked for on purpose, are kept.
TEST(StartMessage, EveryPlatformSettingButAHeadlessOneGivesWindows) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "windows"},
        {"windows", "windows"},
        {"xcb", "windows"},
        {"wayland", "windows"},
        {"wayland-egl", "windows"},
        {"wayland;xcb", "windows"},
        {"eglfs", "windows"},
        {"no-such-platform", "windows"},
        {" ", "windows"},
        {"offscreen", "offscreen"},
        {"minimal", "minimal"},
        {"offscreen:fontengine=freetype", "offscreen:fontengine=freetype"},
    };
    for (const auto& [requested, chosen] : cases)
        EXPECT_EQ(platform::platformFor(QString::fromUtf8(requested)), QString::fromUtf8(chosen)) << requested;
}
