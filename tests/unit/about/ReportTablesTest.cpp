/*
 * Checks the lookup tables behind the system report: Windows versions decoded from a packed
 * version number and named by their exact major.minor text, DirectX releases named from the
 * registry's version text, and power status bytes turned into Spanish texts for the AC line and
 * the battery. Each lookup matches whole values, so a value missing from a table gives an empty
 * text.
 */
#include <gtest/gtest.h>

#include "ReportTables.h"

using namespace about;

namespace {
// Packs the parts as the GetVersion value lays them out: major in the low byte, minor in the next
// byte and build in the top 16 bits, so 6.1.7601 gives 0x1DB10106.
std::uint32_t getVersionValue(unsigned major, unsigned minor, unsigned build) {
    return major | minor << 8 | build << 16;
}
}  // namespace

TEST(WindowsVersion, IsDecodedFromGetVersionAndNamedByTheTable) {
    struct Case { unsigned major, minor, build; const char* name; const char* version; };
    const Case cases[] = {
        {6, 1, 7601, "Windows 7", "6.1"},
        {4, 0, 1381, "Windows 95 o Windows NT 4.0", "4.0"},
        {4, 10, 2222, "Windows 98", "4.10"},
        {4, 90, 3000, "Windows Me", "4.90"},
        {3, 51, 1057, "Windows NT 3.51", "3.51"},
        {5, 1, 2600, "Windows XP", "5.1"},
        {6, 3, 9600, "Windows 8.1", "6.3"},
        {10, 0, 19045, "Windows 10", "10.0"},
        {6, 4, 9841, "", "6.4"},  // not in the table: no name, the version still shows
        {4, 1, 0, "", "4.1"},     // compared as whole texts, so 4.1 is not 4.10
    };
    for (const auto& c : cases) {
        const WindowsVersion decoded = DecodeWindowsVersion(getVersionValue(c.major, c.minor, c.build));
        EXPECT_EQ(decoded.name, c.name) << c.version;
        EXPECT_EQ(decoded.version, c.version);
        EXPECT_EQ(decoded.build, std::to_string(c.build));
    }
    // 0xC0000A04 holds major 4 and minor 10 in its low bytes and 0xC000 in its top half, which
    // must come out as 49152 and not as a negative number.
    EXPECT_EQ(DecodeWindowsVersion(0xC0000A04).build, "49152");  // the build's top bit is read as unsigned
}

TEST(DirectXVersion, NamesTheReleaseOfTheRegistryText) {
    struct Case { const char* registry; const char* release; };
    const Case cases[] = {
        {"4.02.0095", "1.0"},         {"4.04.0069", "3.0"},        {"4.05.01.1998", "5.2"},
        {"4.06.03.0518", "6.1a"},     {"4.08.01.0810", "8.1"},     {"4.09.0000.0902", "9.0b"},
        {"4.09.00.0904", "9.0c"},     {"6.00.6002.18107", "11"},   {"10.00.10240.16384", "12.0"},
        {"4.09.00.0905", ""},         {"4.09.00.0904 ", ""},       {"", ""},  // none on Linux
    };
    // Registry texts must match exactly, so an unknown build or a trailing space gives no release.
    for (const auto& c : cases) EXPECT_EQ(GetDirectXVersion(c.registry), c.release) << c.registry;
}

TEST(PowerTexts, CompareWholeBytes) {
    struct Case { std::uint8_t byte; const char* ac; const char* battery; };
    const Case cases[] = {
        {0, "Desconectado", "Desconocido"},
        {1, "Conectado", "Alta"},
        {2, "", "Baja"},
        {4, "", "Crítica"},
        {8, "", "Cargando"},
        {9, "", ""},   // high and charging
        {10, "", ""},  // low and charging
        {128, "", "No posee Batería"},
        {255, "Desconocido", "Desconocido"},
    };
    // The byte is looked up as a whole and not as bits, so combinations such as 9 and 10 get no
    // text even though 1, 2 and 8 each have one.
    for (const auto& c : cases) {
        EXPECT_EQ(AcPowerText(c.byte), c.ac) << int(c.byte);
        EXPECT_EQ(BatteryText(c.byte), c.battery) << int(c.byte);
    }
}
