#pragma once
// The facts of the Windows computer this program runs on, asked of the system each time: its
// environment, locale, drives, desktop, version, registry, WMI and power supply.

#include <memory>

#include "system/facts/SystemFacts.h"

namespace facts {

class WindowsSystemFacts : public SystemFacts {
public:
    MachineFacts machine() override;
    MemoryStatus memory() override;
    NumberSeparators separators() override;
};

// The facts of this computer, for the About window.
std::unique_ptr<SystemFacts> thisWindowsComputer();

}  // namespace facts
