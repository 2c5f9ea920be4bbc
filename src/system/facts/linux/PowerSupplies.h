#pragma once
// The power state as Windows reports it, from the kernel's power-supply class under a root folder.

#include <cstdint>
#include <filesystem>

namespace facts::linuxfacts {

struct PowerBytes {
    std::uint8_t acLineStatus = 255;
    std::uint8_t batteryFlag = 128;
};

// AC: 1 when a mains supply is online, 0 when there is one and none is online, 255 when there is
// none. Battery: 1 above 66 %, 0 from 33 to 66 %, 2 from 5 to under 33 %, 4 under 5 %, plus 8
// while charging; 128 with no battery; 255 when its charge cannot be read. Several batteries count
// as one with their average charge. Supplies of devices (a wireless mouse's battery) do not count.
PowerBytes readPower(const std::filesystem::path& root);

}  // namespace facts::linuxfacts
