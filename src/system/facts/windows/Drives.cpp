#include "system/facts/windows/Drives.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "system/facts/windows/WideText.h"

namespace facts::windowsfacts {

std::optional<DriveKind> driveKindOf(unsigned driveType) {
    switch (driveType) {
        case DRIVE_REMOVABLE: return DriveKind::Removable;
        case DRIVE_FIXED: return DriveKind::Fixed;
        case DRIVE_REMOTE: return DriveKind::Network;
        case DRIVE_CDROM: return DriveKind::CdRom;
        case DRIVE_RAMDISK: return DriveKind::RamDisk;
        default: return std::nullopt;
    }
}

std::vector<Drive> logicalDrives() {
    // The roots one after another, each ended by a NUL, the list by one more: "A:\␀C:\␀␀". A drive
    // may come between the two calls, so ask again while the list does not fit.
    std::wstring roots(128, L'\0');
    while (true) {
        const DWORD size = static_cast<DWORD>(roots.size());
        const DWORD length = GetLogicalDriveStringsW(size, roots.data());
        if (length == 0) return {};
        if (length < size) {
            roots.resize(length);
            break;
        }
        roots.assign(length + 1, L'\0');
    }
    std::vector<Drive> drives;
    std::wstring_view rest = roots;
    while (!rest.empty()) {
        const std::wstring root(rest.substr(0, rest.find(L'\0')));
        rest.remove_prefix(std::min(root.size() + 1, rest.size()));
        if (root.empty()) continue;
        if (const auto kind = driveKindOf(GetDriveTypeW(root.c_str()))) drives.push_back({utf8(root), *kind});
    }
    return drives;
}

}  // namespace facts::windowsfacts
