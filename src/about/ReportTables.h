#pragma once
// The fixed tables of the system report: Windows versions, DirectX releases and the power texts.
// Plain C++, no Qt; texts are UTF-8.

#include <cstdint>
#include <string>

namespace about {

// The Windows name of a "major.minor" version text, compared exactly; empty when it is not in
// the table.
std::string WindowsName(const std::string& versionText);

struct WindowsVersion {
    std::string name;
    std::string version;  // "6.1"
    std::string build;    // "7601"
};

// The value GetVersion returns, decoded (major in bits 0-7, minor in bits 8-15, build in bits
// 16-31) and named by the table.
WindowsVersion DecodeWindowsVersion(std::uint32_t getVersionValue);

// The DirectX release named by the registry's "Version" text; empty when it is not in the table
// (and so when there is no such value, as on Linux).
std::string GetDirectXVersion(const std::string& registryVersion);

// The texts of the two power bytes, each compared as a whole byte; empty for values not in the
// tables.
std::string AcPowerText(std::uint8_t acLineStatus);
std::string BatteryText(std::uint8_t batteryFlag);

}  // namespace about
