/*
 * Twips turn into pixels at 15 to one, rounded to the nearest pixel on both sides of zero; 272
 * pixels go back to 4080 twips.
 */
#include <gtest/gtest.h>

#include "platform/Twips.h"

TEST(Twips, ConvertToNearestPixel) {
    struct Case { int twips, pixels; };
    const Case cases[] = {{0, 0}, {15, 1}, {7200, 480}, {7425, 495}, {325, 22}, {7120, 475},
                          {22, 1}, {-30, -2}, {-22, -1}};
    for (const auto& c : cases) EXPECT_EQ(platform::twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(platform::pixelsToTwips(272), 4080);
}
