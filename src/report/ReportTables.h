#pragma once
// The fixed tables of the system report: the texts of the power bytes. Plain C++, no Qt; texts
// are UTF-8.

#include <cstdint>
#include <string>

namespace report {

// The texts of the two power bytes, each compared as a whole byte; empty for values not in the
// tables.
std::string acPowerText(std::uint8_t acLineStatus);
std::string batteryText(std::uint8_t batteryFlag);

}  // namespace report
