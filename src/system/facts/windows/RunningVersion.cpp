#include "system/facts/windows/RunningVersion.h"

#include <windows.h>

namespace facts::windowsfacts {
namespace {

// RtlGetVersion's record is OSVERSIONINFOW; it answers STATUS_SUCCESS (0).
using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);

}  // namespace

std::optional<RunningVersion> runningVersion() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!ntdll) return std::nullopt;
    // GetProcAddress gives a generic function pointer; the named one has RtlGetVersion's signature.
    const auto call = reinterpret_cast<RtlGetVersionCall>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
    if (!call) return std::nullopt;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (call(&info) != 0) return std::nullopt;
    return RunningVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

std::uint32_t getVersionValue(const RunningVersion& version) {
    return (version.major & 0xFF) | (version.minor & 0xFF) << 8 | (version.build & 0xFFFF) << 16;
}

}  // namespace facts::windowsfacts
