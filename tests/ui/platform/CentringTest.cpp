#include <gtest/gtest.h>

#include "platform/Centring.h"

TEST(Centring, OffsetIsTheRoundedDifferenceHalvedTowardZero) {
    struct Case { float screen, window; int offset; };
    const Case cases[] = {
        {15360, 7200, 4080},  // 1024 px screen, the splash: 272 px
        {11520, 5700, 2910},  // 768 px screen: 194 px
        {8175, 0, 4087},      // odd difference: the remainder is dropped
        {0, 1201, -600},      // wider than the screen: toward zero, not clamped
        {2.5f, 0, 1},         // 2.5 rounds to the even 2
        {3.5f, 0, 2},         // 3.5 rounds to the even 4
        {-2.5f, 0, -1},
        {0.5f, 0, 0},
        {7200, 7200, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::centredOffset(c.screen, c.window), c.offset) << c.screen << " - " << c.window;
}
