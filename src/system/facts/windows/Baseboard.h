#pragma once
// The computer's baseboard (motherboard): its maker and product.

#include <optional>

#include "system/facts/SystemFacts.h"

namespace facts::windowsfacts {

// From WMI's Win32_BaseBoard, the last board it lists winning; a property without a value gives
// empty text. None when WMI cannot be asked or lists no board.
std::optional<Board> wmiBaseboard();

// From the firmware's values the system keeps in the registry (HARDWARE\DESCRIPTION\System\BIOS);
// none when neither value is there.
std::optional<Board> registryBaseboard();

// WMI's answer, else the registry's; none when neither answers.
std::optional<Board> baseboard();

}  // namespace facts::windowsfacts
