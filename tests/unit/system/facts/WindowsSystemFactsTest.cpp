// The facts of the Windows computer the tests run on (under Wine on the build machine), each
// checked against another source of the system where there is one, else for its form.

#include <gtest/gtest.h>

#include <windows.h>

#include <cpuid.h>
#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "report/MemoryPanel.h"
#include "report/SystemReport.h"
#include "system/facts/windows/Baseboard.h"
#include "system/facts/windows/Drives.h"
#include "system/facts/windows/Environment.h"
#include "system/facts/windows/Registry.h"
#include "system/facts/windows/RunningVersion.h"
#include "system/facts/windows/VersionNames.h"
#include "system/facts/windows/WideText.h"
#include "system/facts/windows/WindowsSystemFacts.h"

using facts::windowsfacts::utf8;

namespace {

// The C runtime's copy of a variable, read apart from GetEnvironmentVariableW.
std::string runtimeVariable(const wchar_t* name) {
    // A null pointer means the variable is unset and reads as "", the same as an empty value.
    const wchar_t* value = _wgetenv(name);
    return value ? utf8(value) : "";
}

// Strips only blanks at both ends: for "  a b " the first is 2 and the last 4, so the length is 3
// and the result "a b". An empty text or one of blanks gives "".
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A text of the user's locale by name (GetLocaleInfoEx), not by the old locale number.
std::string userLocaleText(LCTYPE item) {
    wchar_t text[256] = {};
    // On success the count includes the terminating null, so length - 1 leaves it out; a failed
    // call returns 0 and gives "".
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, 256);
    return length > 0 ? utf8(std::wstring_view(text, static_cast<std::size_t>(length - 1))) : "";
}

// The processor's brand as the processor itself tells it (CPUID 0x80000002-0x80000004).
std::string processorBrand() {
    unsigned words[12] = {};
    // Each of the three leaves fills four 32-bit registers, 16 bytes, for 48 bytes in all. If the
    // processor lacks any of these leaves, __get_cpuid returns 0 and the brand is "".
    for (unsigned leaf = 0; leaf < 3; ++leaf)
        if (!__get_cpuid(0x80000002 + leaf, &words[leaf * 4], &words[leaf * 4 + 1], &words[leaf * 4 + 2],
                         &words[leaf * 4 + 3]))
            return "";
    const char* bytes = reinterpret_cast<const char*>(words);
    // strnlen stops at the first null within the 48 bytes, so a brand that fills all 48 still ends
    // inside the array.
    return std::string(bytes, strnlen(bytes, sizeof words));
}

// Every TEST_F in this suite reads the same MachineFacts, built once in SetUpTestSuite and freed
// in TearDownTestSuite, so they all compare one snapshot of the machine.
class WindowsSystemFactsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { machine_ = new facts::MachineFacts(facts::WindowsSystemFacts().machine()); }
    static void TearDownTestSuite() {
        delete machine_;
        machine_ = nullptr;
    }
    static const facts::MachineFacts& machine() { return *machine_; }

private:
    // Null before the suite starts and after it ends; machine() must only be called from the
    // suite's tests.
    static inline facts::MachineFacts* machine_ = nullptr;
};

}  // namespace

// Each conversion must turn one literal into the other. A lone surrogate and a byte that is not
// UTF-8 each become the replacement character, which appears as U+FFFD on the wide side.
TEST(WideText, ConvertsBothWaysAndReplacesWhatIsNotText) {
    EXPECT_EQ(utf8(L"A\u00f1o \u20ac \U0001F600"), "A\xc3\xb1o \xe2\x82\xac \xf0\x9f\x98\x80");
    EXPECT_EQ(facts::windowsfacts::wide("A\xc3\xb1o \xe2\x82\xac \xf0\x9f\x98\x80"), L"A\u00f1o \u20ac \U0001F600");
    // The length of 3 is given so that the view holds exactly the lone surrogate between the two
    // letters.
    EXPECT_EQ(utf8(std::wstring_view(L"a\xD800z", 3)), "a\xef\xbf\xbdz");
    EXPECT_EQ(facts::windowsfacts::wide("a\xffz"), L"a\xfffdz");
    EXPECT_EQ(utf8(L""), "");
    EXPECT_EQ(facts::windowsfacts::wide(""), L"");
}

// Unset, non-ASCII, and longer than the first buffer (which the reader has to grow).
TEST(WindowsEnvironment, ReadsVariablesOfAnyLengthAsUtf8) {
    // Each of the 5000 characters takes two bytes in UTF-8, so the expected text is 10,000 bytes
    // long.
    const std::wstring longValue(5000, L'\u00e9');
    ASSERT_TRUE(SetEnvironmentVariableW(L"VELNORA_FACTS_TEST", L"Espa\u00f1a \u20ac"));
    EXPECT_EQ(facts::windowsfacts::environmentVariable("VELNORA_FACTS_TEST"), "Espa\xc3\xb1" "a \xe2\x82\xac");
    ASSERT_TRUE(SetEnvironmentVariableW(L"VELNORA_FACTS_TEST", longValue.c_str()));
    EXPECT_EQ(facts::windowsfacts::environmentVariable("VELNORA_FACTS_TEST"), utf8(longValue));
    // A null value deletes the variable, which the reader must then report as "".
    ASSERT_TRUE(SetEnvironmentVariableW(L"VELNORA_FACTS_TEST", nullptr));
    EXPECT_EQ(facts::windowsfacts::environmentVariable("VELNORA_FACTS_TEST"), "");
}

TEST_F(WindowsSystemFactsTest, EnvironmentFactsAreTheProcessVariables) {
    struct Case {
        // A pointer to a member lets one loop compare each text field with the variable it is read
        // from.
        const std::string facts::MachineFacts::*field;
        const wchar_t* variable;
    };
    const Case cases[] = {
        {&facts::MachineFacts::computerName, L"COMPUTERNAME"},
        {&facts::MachineFacts::userName, L"USERNAME"},
        {&facts::MachineFacts::userDomain, L"USERDOMAIN"},
        {&facts::MachineFacts::platform, L"OS"},
        {&facts::MachineFacts::processorArchitecture, L"PROCESSOR_ARCHITECTURE"},
        {&facts::MachineFacts::processorIdentifier, L"PROCESSOR_IDENTIFIER"},
        {&facts::MachineFacts::processorLevel, L"PROCESSOR_LEVEL"},
        {&facts::MachineFacts::processorRevision, L"PROCESSOR_REVISION"},
        {&facts::MachineFacts::processorCount, L"NUMBER_OF_PROCESSORS"},
        {&facts::MachineFacts::systemRoot, L"SYSTEMROOT"},
        {&facts::MachineFacts::windowsFolder, L"WINDIR"},
        {&facts::MachineFacts::programFiles, L"PROGRAMFILES"},
        {&facts::MachineFacts::userProfile, L"USERPROFILE"},
        {&facts::MachineFacts::temp, L"TEMP"},
        {&facts::MachineFacts::tmp, L"TMP"},
        {&facts::MachineFacts::path, L"PATH"},
    };
    for (const Case& c : cases) {
        const std::string expected = runtimeVariable(c.variable);
        // Each variable must also be set, so an empty field cannot pass by matching an empty
        // variable.
        EXPECT_FALSE(expected.empty()) << utf8(c.variable) << " is set on every Windows";
        EXPECT_EQ(machine().*c.field, expected) << utf8(c.variable);
    }
}

TEST_F(WindowsSystemFactsTest, DrivesAreListedOnceEachInOrderWithTheSystemDriveAmongThem) {
    // SYSTEMDRIVE holds the letter and colon only; the fact adds the backslash, so "C:" becomes
    // "C:\".
    const std::string systemDrive = runtimeVariable(L"SYSTEMDRIVE");
    ASSERT_FALSE(systemDrive.empty());
    EXPECT_EQ(machine().systemDrive, systemDrive + "\\");

    // The drives that GetLogicalDrives' bit mask holds, in letter order.
    const DWORD mask = GetLogicalDrives();
    std::string expected;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::wstring root = {static_cast<wchar_t>(letter), L':', L'\\'};
        // Bit 0 of the mask is A and bit 25 is Z, so C is 1 << 2. Letters whose type driveKindOf
        // does not accept are left out, as in the facts' list.
        if (mask & (1u << (letter - 'A')) && facts::windowsfacts::driveKindOf(GetDriveTypeW(root.c_str())))
            expected += std::string{letter, ':', '\\', ' '};
    }
    std::string listed;
    // Each root is joined with a trailing blank, the same form the expected string is built in.
    for (const facts::Drive& drive : machine().drives) listed += drive.root + " ";
    EXPECT_EQ(listed, expected);

    const auto system = std::find_if(machine().drives.begin(), machine().drives.end(),
                                     [&](const facts::Drive& drive) { return drive.root == machine().systemDrive; });
    ASSERT_NE(system, machine().drives.end());
    EXPECT_EQ(system->kind, facts::DriveKind::Fixed);
}

TEST(WindowsDrives, EachListedDriveTypeHasItsKind) {
    using facts::DriveKind;
    struct Case {
        unsigned type;
        std::optional<DriveKind> kind;
    };
    // The seven DRIVE_ constants and the next value past them. Only the five real kinds map to a
    // DriveKind.
    const Case cases[] = {
        {DRIVE_UNKNOWN, std::nullopt},         {DRIVE_NO_ROOT_DIR, std::nullopt},
        {DRIVE_REMOVABLE, DriveKind::Removable}, {DRIVE_FIXED, DriveKind::Fixed},
        {DRIVE_REMOTE, DriveKind::Network},    {DRIVE_CDROM, DriveKind::CdRom},
        {DRIVE_RAMDISK, DriveKind::RamDisk},   {7, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(facts::windowsfacts::driveKindOf(c.type), c.kind) << c.type;
}

TEST_F(WindowsSystemFactsTest, LocaleFactsAreTheUsersLocale) {
    EXPECT_FALSE(machine().country.empty());
    EXPECT_FALSE(machine().language.empty());
    EXPECT_EQ(machine().country, userLocaleText(LOCALE_SNATIVECOUNTRYNAME));
    EXPECT_EQ(machine().language, userLocaleText(LOCALE_SNATIVELANGUAGENAME));
    // The separators are read from a new WindowsSystemFacts object, not from the suite's shared
    // MachineFacts.
    const facts::NumberSeparators separators = facts::WindowsSystemFacts().separators();
    EXPECT_EQ(separators.decimal, userLocaleText(LOCALE_SDECIMAL));
    EXPECT_EQ(separators.group, userLocaleText(LOCALE_STHOUSAND));
}

TEST(WindowsVersion, TheRunningVersionIsPackedAsGetVersionPacksIt) {
    struct Case {
        facts::windowsfacts::RunningVersion version;
        const char* text;
        const char* build;
    };
    const Case cases[] = {
        {{10, 0, 22631}, "10.0", "22631"},
        {{6, 1, 7601}, "6.1", "7601"},
        {{4, 10, 65535}, "4.10", "65535"},
        {{10, 0, 65536 + 5}, "10.0", "5"},  // GetVersion keeps 16 bits of the build
    };
    for (const Case& c : cases) {
        // Packs and unpacks again: 6.1 with build 7601 packs to 0x1DB10106, the value the version
        // names test decodes to the same two texts.
        const facts::WindowsVersion decoded = facts::decodeVersion(facts::windowsfacts::getVersionValue(c.version));
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.build, c.build);
    }
}

// The version the system keeps in the registry for every program to read: from Windows 10 on as
// numbers, before it as the text "6.1" (which Windows 10 and 11 leave at "6.3").
std::string registryVersionText() {
    const wchar_t* key = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    DWORD major = 0, minor = 0, size = sizeof(DWORD);
    // RegGetValueW writes the returned size back into size. For a DWORD that size is 4 again, so
    // the same variable is still right for the second call.
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, L"CurrentMajorVersionNumber", RRF_RT_REG_DWORD, nullptr, &major, &size) ==
            ERROR_SUCCESS &&
        RegGetValueW(HKEY_LOCAL_MACHINE, key, L"CurrentMinorVersionNumber", RRF_RT_REG_DWORD, nullptr, &minor, &size) ==
            ERROR_SUCCESS)
        return std::to_string(major) + "." + std::to_string(minor);
    // Before the numeric values existed the version was a text value; a missing one gives "".
    return facts::windowsfacts::machineRegistryText(key, L"CurrentVersion").value_or("");
}

TEST_F(WindowsSystemFactsTest, TheVersionIsTheSystemsOwnAndNamed) {
    const wchar_t* key = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    wchar_t build[64] = {};
    // RegGetValueW takes the buffer size in bytes, not in characters.
    DWORD size = sizeof build;
    ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, key, L"CurrentBuildNumber", RRF_RT_REG_SZ, nullptr, build, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(machine().systemVersion, registryVersionText());
    EXPECT_EQ(machine().systemBuild, utf8(build));
    EXPECT_EQ(machine().systemName, facts::windowsName(machine().systemVersion));
    EXPECT_FALSE(machine().systemName.empty()) << "Windows 10 and 11 are named";
    // The kernel release joins the version and the build, so "10.0" and "19041" give "10.0.19041".
    EXPECT_EQ(machine().kernelRelease, machine().systemVersion + "." + machine().systemBuild);
}

TEST(WindowsRegistry, ReadsTextValuesOnly) {
    using facts::windowsfacts::machineRegistryText;
    const wchar_t* key = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    wchar_t expected[256] = {};
    DWORD size = sizeof expected;
    ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, key, L"ProductName", RRF_RT_REG_SZ, nullptr, expected, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(machineRegistryText(key, L"ProductName"), utf8(expected));
    // A number value is not turned into text; the reader answers nullopt, the same as for a value
    // or key that does not exist.
    EXPECT_EQ(machineRegistryText(key, L"CurrentMajorVersionNumber"), std::nullopt) << "a number, not a text";
    EXPECT_EQ(machineRegistryText(key, L"Velnora no such value"), std::nullopt);
    EXPECT_EQ(machineRegistryText(L"SOFTWARE\\Velnora no such key", L"Version"), std::nullopt);
}

// Every Windows since XP, and Wine, keep DirectX 9.0c's registry version.
TEST_F(WindowsSystemFactsTest, DirectXIsNamedFromItsRegistryVersion) {
    EXPECT_EQ(machine().directXVersion, "9.0c");
}

TEST_F(WindowsSystemFactsTest, TheProcessorNameIsTheProcessorsBrand) {
    const std::string brand = processorBrand();
    if (brand.empty()) GTEST_SKIP() << "this processor tells no brand";
    // Both sides are trimmed, so blank padding on either end does not decide the result.
    EXPECT_EQ(trimmed(machine().processorName), trimmed(brand));
}

TEST_F(WindowsSystemFactsTest, TheBaseboardComesFromWmiElseFromTheFirmwaresRegistryValues) {
    const std::optional<facts::Board> wmi = facts::windowsfacts::wmiBaseboard();
    const std::optional<facts::Board> registry = facts::windowsfacts::registryBaseboard();
    // There is a board exactly when either source has one, and the WMI answer is preferred when
    // both do.
    EXPECT_EQ(machine().board.has_value(), wmi || registry);
    if (machine().board) {
        const facts::Board& expected = wmi ? *wmi : *registry;
        EXPECT_EQ(machine().board->manufacturer, expected.manufacturer);
        EXPECT_EQ(machine().board->product, expected.product);
    }
    if (!wmi) GTEST_SKIP() << "WMI lists no Win32_BaseBoard here";
    // Where the firmware's tables can be read, WMI and the registry both tell what they hold.
    // Wine without them writes empty values in the registry and has WMI answer placeholders.
    if (!registry || registry->manufacturer.empty())
        GTEST_SKIP() << "no firmware tables here: WMI answers \"" << wmi->manufacturer << " " << wmi->product
                     << "\", which nothing can confirm";
    EXPECT_EQ(wmi->manufacturer, registry->manufacturer);
    EXPECT_EQ(wmi->product, registry->product);
}

TEST_F(WindowsSystemFactsTest, TheDesktopIsThePrimaryScreen) {
    ASSERT_TRUE(machine().mouseButtons.has_value());
    EXPECT_GE(*machine().mouseButtons, 0);
    ASSERT_TRUE(machine().screen.has_value());
    const facts::Screen& screen = *machine().screen;
    // These tests are not scaled by the system, so its metrics are device pixels too.
    EXPECT_EQ(screen.width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(screen.height, GetSystemMetrics(SM_CYSCREEN));
    // Only the usual colour depths are accepted, and always on one plane.
    const std::set<int> depths = {8, 16, 24, 32};
    EXPECT_TRUE(depths.count(screen.bitsPerPixel)) << screen.bitsPerPixel;
    EXPECT_EQ(screen.planes, 1);
}

// The power bytes hold only values GetSystemPowerStatus can give.
TEST_F(WindowsSystemFactsTest, ThePowerBytesAreOnesTheSystemGives) {
    const std::set<int> acStates = {0, 1, 255};
    EXPECT_TRUE(acStates.count(machine().acLineStatus)) << int{machine().acLineStatus};
    const int flag = machine().batteryFlag;
    // Any combination of the five listed bits passes, so 9 passes, while 16 fails; 255 is accepted
    // as the whole byte.
    EXPECT_TRUE(flag == 255 || (flag & ~(1 | 2 | 4 | 8 | 128)) == 0) << flag;
}

TEST(WindowsMemory, PhysicalMemoryIsWhatTheSystemCounts) {
    const facts::MemoryStatus status = facts::WindowsSystemFacts().memory();
    EXPECT_GT(status.availableBytes, 0u);
    EXPECT_GE(status.totalBytes, status.availableBytes);
    PERFORMANCE_INFORMATION performance{};
    ASSERT_TRUE(GetPerformanceInfo(&performance, sizeof performance));
    // The total is the number of physical pages times the page size, both as the system counts
    // them.
    EXPECT_EQ(status.totalBytes, std::uint64_t{performance.PhysicalTotal} * performance.PageSize);
}

// The milliseconds since boot run on the 32-bit tick count's clock, past its wrap, and advance.
TEST(WindowsMemory, TheTimeSinceBootIsTheTickCountUnwrapped) {
    facts::WindowsSystemFacts facts;
    const DWORD before = GetTickCount();
    const std::uint64_t first = facts.memory().millisecondsSinceBoot;
    const DWORD after = GetTickCount();
    // Comparing as 32-bit unsigned differences keeps the check right across a wrap. With before at
    // 0xFFFFFFF0, after at 0x10 and the low half of first at 0xFFFFFFF8, first - before is 8,
    // which is at most after - before, 0x20.
    EXPECT_LE(static_cast<DWORD>(static_cast<DWORD>(first) - before), static_cast<DWORD>(after - before));
    std::uint64_t later = first;
    // Reads until the value changes, then requires that it went up rather than back.
    while (later == first) {
        Sleep(1);
        later = facts.memory().millisecondsSinceBoot;
    }
    EXPECT_GT(later, first);
}

// The facts as the About window will show them, for a reader of the test's output.
TEST(WindowsSystemFactsReport, PrintsThisComputersReport) {
    const std::unique_ptr<facts::SystemFacts> computer = facts::thisWindowsComputer();
    const facts::NumberSeparators separators = computer->separators();
    const std::string panel = report::memoryPanelText(computer->memory(), separators);
    const std::string text = report::buildReport(computer->machine(), 1, separators);
    // 35 line ends for 36 lines, since there is none after the last line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 35);
    // The panel and the report are written out whole for the reader, with CRLF between them as in
    // the panel's own lines.
    std::cout << panel << "\r\n" << text << "\n";
}
