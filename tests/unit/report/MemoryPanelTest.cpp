/*
 * Checks memoryPanelText, which turns a facts::MemoryStatus (total bytes, available bytes,
 * milliseconds since boot) and the locale's separators into four labelled lines joined by CRLF.
 * The tests fix the exact column layout, the size units and the half-to-even free percentage. They
 * also fix the uptime, shown in minutes with two decimals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "report/MemoryPanel.h"
#include "system/facts/SystemFacts.h"

using namespace report;

namespace {
// The first separator is the decimal one and the second the group one, as the swapped pair in the
// second panel shows with "5,5 GB".
const facts::NumberSeparators Point{".", ","};
constexpr std::uint64_t GiB = 1ull << 30;
constexpr std::uint64_t Second = 1000, Hour = 3600 * Second, Day = 24 * Hour;
}  // namespace

TEST(MemoryPanel, ShowsFourLinesWithNoLineEndAfterTheLast) {
    // 4 GiB of 8 GiB is 50%, and 30 s is 0.5 minutes, which shows as ".50" with no leading zero.
    const facts::MemoryStatus status{8 * GiB, 4 * GiB, 30 * Second};
    EXPECT_EQ(memoryPanelText(status, Point),
              "Memoria Fis. Total  : 8 GB\r\n"
              "Porc. Memoria Libre : 50% \r\n"
              "Memoria Fis. Disp.  : 4 GB\r\n"
              "Tiempo PC Encendida : .50 Minutos");
    // 5.5 GiB of 16 GiB is 34.375%, shown as 34; 90 s is 1.5 minutes, shown as "1,50" with the
    // comma separators.
    EXPECT_EQ(memoryPanelText({16 * GiB, 5 * GiB + GiB / 2, 90 * Second}, {",", "."}),
              "Memoria Fis. Total  : 16 GB\r\n"
              "Porc. Memoria Libre : 34% \r\n"
              "Memoria Fis. Disp.  : 5,5 GB\r\n"
              "Tiempo PC Encendida : 1,50 Minutos");
}

TEST(MemoryPanel, FreeShareRoundsHalvesToEven) {
    struct Case { std::uint64_t total, free; const char* line; };
    const Case cases[] = {
        {200, 1, "Porc. Memoria Libre : 0% "},    // 0.5
        {200, 3, "Porc. Memoria Libre : 2% "},    // 1.5
        {200, 5, "Porc. Memoria Libre : 2% "},    // 2.5
        {1000, 1000, "Porc. Memoria Libre : 100% "},
    };
    for (const auto& c : cases) {
        // The CRLF is added to the searched line so that the blank after the percent has to be the
        // line's last character.
        const std::string text = memoryPanelText({c.total, c.free, 0}, Point);
        EXPECT_NE(text.find(std::string(c.line) + "\r\n"), std::string::npos) << text;
    }
}

TEST(MemoryPanel, UpTimeInMinutesPastTheOldTickCountWrap) {
    struct Case { std::uint64_t milliseconds; const char* minutes; };
    const Case cases[] = {
        {0, ".00"},
        {30 * Second, ".50"},
        {90 * Second, "1.50"},
        {1000 * Hour, "60,000.00"},
        {1ull << 31, "35,791.39"},
        {(1ull << 32) + 30 * Second, "71,583.29"},  // a 32-bit tick count would be back at .50
        {60 * Day, "86,400.00"},
        {3 * 365 * Day, "1,576,800.00"},
    };
    for (const auto& c : cases) {
        const std::string text = memoryPanelText({8 * GiB, 4 * GiB, c.milliseconds}, Point);
        EXPECT_EQ(text.substr(text.rfind("\r\n") + 2), std::string("Tiempo PC Encendida : ") + c.minutes + " Minutos");
    }
}

TEST(MemoryPanel, UnreadableTotalLeavesTheMemoryValuesEmpty) {
    // A zero total empties all three memory values, even the available one that was read as 4 GiB,
    // while the uptime still shows.
    EXPECT_EQ(memoryPanelText({0, 4 * GiB, 90 * Second}, Point),
              "Memoria Fis. Total  : \r\n"
              "Porc. Memoria Libre : \r\n"
              "Memoria Fis. Disp.  : \r\n"
              "Tiempo PC Encendida : 1.50 Minutos");
}
