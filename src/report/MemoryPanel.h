#pragma once
// The About window's live memory panel: total and free physical memory, the free share and the
// time since the computer started. Plain C++, no Qt.

#include <string>

#include "system/facts/SystemFacts.h"

namespace report {

// The labels the panel shows before its first refresh, each followed by CR LF.
inline constexpr const char* DesignMemoryPanel =
    "Memoria Fis. Total  :\r\nPorc. Memoria Libre :\r\nMemoria Fis. Disp.  :\r\nTiempo PC Encendida :\r\n";

// The panel's four lines joined by CR LF, with none after the last. When the total could not be
// read (0) the three memory values are left empty, since the free share cannot be worked out.
std::string memoryPanelText(const facts::MemoryStatus& status, const facts::NumberSeparators& separators);

}  // namespace report
