#pragma once
// The system report of the About window: 36 labelled lines about this computer, built from a
// plain set of facts. Plain C++, no Qt; the text is UTF-8.

#include <cstdint>
#include <string>

#include "system/facts/SystemFacts.h"

namespace report {

inline constexpr int ReportLineCount = 36;

// The report's lines joined by CR LF, with none after the last. The sound card is present when
// `soundDeviceCount` is above zero.
std::string buildReport(const facts::MachineFacts& facts, std::int16_t soundDeviceCount, const facts::NumberSeparators& separators);

}  // namespace report
