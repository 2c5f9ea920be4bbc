/*
 * Reads the Windows power status and physical memory through their system calls, leaving zeros
 * where a call fails.
 */
#include "system/facts/windows/PowerAndMemory.h"

#include <windows.h>

namespace facts::windowsfacts {

PowerBytes powerBytes() {
    SYSTEM_POWER_STATUS status{};
    if (!GetSystemPowerStatus(&status)) return {};
    return {status.ACLineStatus, status.BatteryFlag};
}

MemoryStatus memoryStatus() {
    MemoryStatus status;
    MEMORYSTATUSEX memory{};
    // GlobalMemoryStatusEx needs the record's size set before the call.
    memory.dwLength = sizeof memory;
    if (GlobalMemoryStatusEx(&memory)) {
        status.totalBytes = memory.ullTotalPhys;
        status.availableBytes = memory.ullAvailPhys;
    }
    // The uptime is filled even when the memory read fails.
    status.millisecondsSinceBoot = GetTickCount64();
    return status;
}

}  // namespace facts::windowsfacts
