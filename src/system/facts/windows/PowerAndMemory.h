#pragma once
// The power supply's state and the physical memory, as the system reports them.

#include <cstdint>

#include "system/facts/SystemFacts.h"

namespace facts::windowsfacts {

struct PowerBytes {
    std::uint8_t acLineStatus = 0;
    std::uint8_t batteryFlag = 0;
};

// GetSystemPowerStatus's two bytes; both 0 when the call fails, as its cleared record leaves them.
PowerBytes powerBytes();

// Total and available physical memory (0 when unreadable) and the milliseconds since boot.
MemoryStatus memoryStatus();

}  // namespace facts::windowsfacts
