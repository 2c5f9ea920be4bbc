// The names of Windows and DirectX versions in the report: exact texts only.

#include <gtest/gtest.h>

#include <string>

#include "system/facts/windows/VersionNames.h"

TEST(VersionNames, WindowsVersionsAreNamedByTheirExactText) {
    struct Case { const char* text; const char* name; };
    const Case cases[] = {
        {"4.0", "Windows 95 o Windows NT 4.0"}, {"4.10", "Windows 98"}, {"5.1", "Windows XP"},
        {"6.1", "Windows 7"}, {"6.3", "Windows 8.1"}, {"10.0", "Windows 10"},
        {"6.4", ""}, {"10", ""}, {"4.1", ""}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(facts::windowsName(c.text), c.name) << c.text;
}

// Major in the low byte, minor in the next, build in the high word; 7601 is 0x1DB1.
TEST(VersionNames, TheVersionValueGivesTheVersionAndTheBuild) {
    const facts::WindowsVersion seven = facts::decodeVersion(0x1DB10106);
    EXPECT_EQ(seven.text, "6.1");
    EXPECT_EQ(seven.build, "7601");
    const facts::WindowsVersion ten = facts::decodeVersion(0x4A61000A);
    EXPECT_EQ(ten.text, "10.0");
    EXPECT_EQ(ten.build, "19041");
}

TEST(VersionNames, DirectXReleasesAreNamedByTheRegistrysExactText) {
    struct Case { const char* value; const char* release; };
    const Case cases[] = {
        {"4.09.00.0904", "9.0c"}, {"4.09.0000.0902", "9.0b"}, {"4.02.0095", "1.0"},
        {"4.04.0069", "3.0"}, {"6.01.7601.17514", "11"}, {"10.00.10240.16384", "12.0"},
        {"4.09.00.0905", ""}, {"4.9.0.904", ""}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(facts::directXRelease(c.value), c.release) << c.value;
}
