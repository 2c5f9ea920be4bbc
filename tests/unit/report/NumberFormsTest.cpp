/*
 * Checks the number forms the report is built from. NumberInKB scales a FixedPoint byte count to
 * bytes, KB, MB or GB, and toFixedPoint turns a double into that fixed-point form.
 * LargeIntToDouble, lowHalf and highHalf split 64-bit values into two signed 32-bit halves and
 * join them again. The signed, grouped and two-decimal patterns complete the set. The forms that
 * take facts::NumberSeparators are run with both a point and a comma as the decimal sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "report/NumberForms.h"
#include "system/facts/SystemFacts.h"

using namespace report;

namespace {
const facts::NumberSeparators Point{".", ","};
const facts::NumberSeparators Comma{",", "."};

// With the scale of ten thousand that the toFixedPoint cases show, bytes(1536) is 15,360,000.
FixedPoint bytes(std::int64_t count) { return count * FixedPointScale; }
}  // namespace

TEST(NumberInKB, ChoosesTheUnitByExactThresholdsAndRoundsHalvesToEven) {
    constexpr std::int64_t KiB = 1024, MiB = KiB * KiB, GiB = MiB * KiB, TiB = GiB * KiB;
    struct Case { FixedPoint value; const char* text; };
    const Case cases[] = {
        {bytes(0), "0 bytes"},
        {bytes(512), "512 bytes"},
        {bytes(1023), "1023 bytes"},
        {bytes(1023) + 9999, "1023.9999 bytes"},  // a hair under the threshold is still bytes
        {5125000, "512.5 bytes"},
        {-bytes(5), "-5 bytes"},
        {bytes(KiB), "1 KB"},
        {bytes(1536), "1.5 KB"},
        {bytes(1280), "1.2 KB"},   // 1.25: the half goes to the even 2
        {bytes(3840), "3.8 KB"},   // 3.75: the half goes to the even 8
        {bytes(MiB - 1), "1024 KB"},
        {bytes(MiB), "1 MB"},
        {bytes(MiB + MiB / 8), "1.12 MB"},  // 1.125
        {bytes(MiB + 3 * MiB / 8), "1.38 MB"},  // 1.375
        {bytes(GiB), "1 GB"},
        {bytes(8 * GiB), "8 GB"},
        {bytes(7 * GiB + 956 * MiB), "7.93 GB"},
        {bytes(TiB - 1), "1024 GB"},
        {bytes(TiB), ""},
        {std::numeric_limits<FixedPoint>::max(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberInKB(c.value, Point), c.text) << c.value;
    EXPECT_EQ(NumberInKB(bytes(1536), Comma), "1,5 KB");
    EXPECT_EQ(NumberInKB(5125000, Comma), "512,5 bytes");
}

TEST(toFixedPoint, KeepsWholeCountsExactAndRoundsTheFourthPlaceHalfToEven) {
    struct Case { double value; FixedPoint fixed; };
    const Case cases[] = {
        {0, 0},
        {1536, 15360000},
        {1099511627775.0, 10995116277750000},  // whole bytes above 2^53 / 10,000 stay exact
        {0.03125, 312},                        // 312.5 ten-thousandths: to the even 312
        {0.09375, 938},                        // 937.5: to the even 938
        {-1.5, -15000},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(toFixedPoint(c.value), c.fixed) << c.value;
    // Beyond the type's range the value is clamped rather than overflowing.
    EXPECT_EQ(toFixedPoint(1e300), std::numeric_limits<FixedPoint>::max());
    EXPECT_EQ(toFixedPoint(-1e300), std::numeric_limits<FixedPoint>::min());
}

TEST(LargeIntToDouble, ReadsEachHalfAsUnsigned) {
    // A low half of -1 counts as 4294967295, so each half is read as unsigned and not
    // sign-extended.
    EXPECT_EQ(LargeIntToDouble(-1, 0), 4294967295.0);
    EXPECT_EQ(LargeIntToDouble(0, 1), 4294967296.0);
    EXPECT_EQ(LargeIntToDouble(5, 2), 2 * 4294967296.0 + 5);
    EXPECT_EQ(LargeIntToDouble(-1, -1), 18446744073709551615.0);
    const std::uint64_t eightGiB = 8ull << 30;
    // 8 GiB splits into a low half of 0 and a high half of 2, which join back to 8,589,934,592.
    EXPECT_EQ(LargeIntToDouble(lowHalf(eightGiB), highHalf(eightGiB)), 8589934592.0);
    const std::uint64_t allOnes = ~0ull;
    EXPECT_EQ(lowHalf(allOnes), -1);
    EXPECT_EQ(highHalf(allOnes), -1);
}

TEST(NumberPatterns, SignedNumberLeadsWithABlankOrAMinus) {
    EXPECT_EQ(signedNumber(3), " 3");
    EXPECT_EQ(signedNumber(0), " 0");
    EXPECT_EQ(signedNumber(-3), "-3");
    // The leading blank on each number gives the " 1024 X 768" form of a screen size.
    EXPECT_EQ(signedNumber(1024) + " X" + signedNumber(768), " 1024 X 768");
}

TEST(NumberPatterns, GroupedWholeUsesTheGroupSeparator) {
    struct Case { double value; const char* point; const char* comma; };
    const Case cases[] = {
        {256, "256", "256"},
        {65536, "65,536", "65.536"},
        {16777216, "16,777,216", "16.777.216"},
        {4294967296.0, "4,294,967,296", "4.294.967.296"},
        {18446744073709551616.0, "18,446,744,073,709,551,616", "18.446.744.073.709.551.616"},
        {0, "", ""},  // the pattern has no digit to show
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupedWhole(c.value, Point), c.point) << c.value;
        EXPECT_EQ(groupedWhole(c.value, Comma), c.comma) << c.value;
    }
}

TEST(NumberPatterns, GroupedTwoDecimalsAlwaysShowsTwoDecimals) {
    struct Case { double value; const char* point; const char* comma; };
    const Case cases[] = {
        {0, ".00", ",00"},
        {0.5, ".50", ",50"},
        {0.05, ".05", ",05"},
        {1.5, "1.50", "1,50"},
        {999.999, "1,000.00", "1.000,00"},
        {60000, "60,000.00", "60.000,00"},
        {35791.394133, "35,791.39", "35.791,39"},
        {1234567.891, "1,234,567.89", "1.234.567,89"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupedTwoDecimals(c.value, Point), c.point) << c.value;
        EXPECT_EQ(groupedTwoDecimals(c.value, Comma), c.comma) << c.value;
    }
    // Separators may be longer than one byte: a no-break space in UTF-8.
    EXPECT_EQ(groupedTwoDecimals(60000, {",", "\u00A0"}), "60\u00A0000,00");
}
