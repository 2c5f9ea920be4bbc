#pragma once
// The names that the report gives to Windows and DirectX versions, from the texts the system gives:
// the version of Windows as "major.minor", and the DirectX registry value "Version". Both are
// compared exactly with their tables; a text not in a table has no name. Plain C++.

#include <cstdint>
#include <string>

namespace facts {

// "6.1" -> "Windows 7"; empty for a version not in the table.
std::string windowsName(const std::string& versionText);

// The version as the report shows it, from the value of GetVersion: "major.minor" and the build.
struct WindowsVersion {
    std::string text;   // "6.1", "10.0"
    std::string build;  // "7601"
};
WindowsVersion decodeVersion(std::uint32_t getVersionValue);

// "4.09.00.0904" -> "9.0c"; empty for a value not in the table.
std::string directXRelease(const std::string& registryVersion);

}  // namespace facts
