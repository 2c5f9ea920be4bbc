/*
 * Names Windows and DirectX versions by exact lookup of the system's version texts in two fixed
 * tables, and splits a packed GetVersion value into "major.minor" and build texts. Both lookups
 * share one linear search over a table of text-to-name rows.
 */
#include "system/facts/windows/VersionNames.h"

#include <string_view>

namespace facts {
namespace {

struct Named {
    std::string_view text;
    std::string_view name;
};

// The keys are "major.minor" texts of the form decodeVersion builds.
constexpr Named WindowsNames[] = {
    {"4.0", "Windows 95 o Windows NT 4.0"}, {"4.10", "Windows 98"},     {"4.90", "Windows Me"},
    {"3.51", "Windows NT 3.51"},            {"5.0", "Windows 2000"},    {"5.1", "Windows XP"},
    {"5.2", "Windows 2003"},                {"6.0", "Windows Vista"},   {"6.1", "Windows 7"},
    {"6.2", "Windows 8"},                   {"6.3", "Windows 8.1"},     {"10.0", "Windows 10"},
};

constexpr Named DirectXReleases[] = {
    {"4.02.0095", "1.0"},          {"4.03.00.1096", "2.0"},       {"4.04.0068", "3.0"},
    {"4.04.0069", "3.0"},          {"4.05.00.0155", "5.0"},       {"4.05.01.1600", "5.2"},
    {"4.05.01.1721", "5.2"},       {"4.05.01.1998", "5.2"},       {"4.06.00.0318", "6.0"},
    {"4.06.02.0436", "6.1"},       {"4.06.03.0518", "6.1a"},      {"4.07.00.0700", "7.0"},
    {"4.07.00.0716", "7.0a"},      {"4.07.01.3000", "7.1"},       {"4.08.00.0400", "8.0"},
    {"4.08.01.0881", "8.1"},       {"4.08.01.0810", "8.1"},       {"4.08.01.0901", "8.1"},
    {"4.08.02.0134", "8.2"},       {"4.09.0000.0900", "9.0"},     {"4.09.0000.0901", "9.0a"},
    {"4.09.0000.0902", "9.0b"},    {"4.09.00.0903", "9.0c"},      {"4.09.00.0904", "9.0c"},
    {"6.00.6000.16386", "10"},     {"6.00.6001.18000", "10.1"},   {"6.00.6002.18005", "10.1"},
    {"6.01.7000.7000", "11"},      {"6.01.7600.16385", "11"},     {"6.00.6002.18107", "11"},
    {"6.01.7601.17514", "11"},     {"6.02.9200.16384", "11.1"},   {"6.03.9600.16384", "11.2"},
    {"10.00.10240.16384", "12.0"},
};

template <std::size_t N>
std::string nameIn(const Named (&table)[N], const std::string& text) {
    // Rows are tried in order and the first equal text wins; no match gives empty text.
    for (const Named& row : table)
        if (row.text == text) return std::string(row.name);
    return {};
}

}  // namespace

std::string windowsName(const std::string& versionText) { return nameIn(WindowsNames, versionText); }

std::string directXRelease(const std::string& registryVersion) { return nameIn(DirectXReleases, registryVersion); }

// Major version in bits 0-7, minor in bits 8-15, build in bits 16-31.
WindowsVersion decodeVersion(std::uint32_t value) {
    // For example, 0x1DB10106 gives major 6, minor 1 and build 0x1DB1, that is "6.1" and "7601".
    const std::uint32_t major = value & 0xFF, minor = (value >> 8) & 0xFF, build = (value >> 16) & 0xFFFF;
    return {std::to_string(major) + "." + std::to_string(minor), std::to_string(build)};
}

}  // namespace facts
