#pragma once
// The version of the running Windows, as the system's kernel tells it. GetVersion gives the
// version a program declares it knows rather than the real one, so the kernel is asked instead.

#include <cstdint>
#include <optional>

namespace facts::windowsfacts {

struct RunningVersion {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
};

// From RtlGetVersion; none when ntdll does not give it.
std::optional<RunningVersion> runningVersion();

// The version packed as GetVersion's value: major in bits 0-7, minor in 8-15, build in 16-31.
std::uint32_t getVersionValue(const RunningVersion& version);

}  // namespace facts::windowsfacts
