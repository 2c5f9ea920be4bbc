/*
 * Turns the kernel's mount table into the report's drive list. parseMounts keeps each line's
 * source, folder and type with octal escapes undone; readDrives keeps the last mount at each
 * folder and lets kindOf class it by type name and, for block devices, by what sysfs tells of the
 * device. Mounts that fit no kind are left out.
 */
#include "system/facts/linux/MountTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "system/facts/linux/FactFiles.h"

namespace facts::linuxfacts {
namespace {

using namespace std::string_view_literals;

struct Mount {
    std::string source;
    std::string folder;
    std::string type;
};

// Classed by name alone, before any block device is looked at.
constexpr std::array NetworkTypes = {
    "nfs"sv,  "nfs4"sv,   "cifs"sv,   "smb3"sv,      "smbfs"sv,        "ncpfs"sv,
    "afs"sv,  "coda"sv,   "ceph"sv,   "glusterfs"sv, "lustre"sv,       "davfs"sv,
    "9p"sv,   "vboxsf"sv, "virtiofs"sv,
    "fuse.sshfs"sv, "fuse.rclone"sv, "fuse.s3fs"sv, "fuse.glusterfs"sv, "fuse.ceph"sv,
    "fuse.curlftpfs"sv, "fuse.vmhgfs-fuse"sv,
};

constexpr std::array DiskTypes = {
    "ext2"sv, "ext3"sv,  "ext4"sv,  "xfs"sv,     "btrfs"sv, "bcachefs"sv, "f2fs"sv,  "jfs"sv,
    "reiserfs"sv, "nilfs2"sv, "zfs"sv, "vfat"sv, "msdos"sv, "exfat"sv,    "ntfs"sv,  "ntfs3"sv,
    "fuseblk"sv, "hfs"sv, "hfsplus"sv, "ufs"sv,  "minix"sv,
};

constexpr std::array RamTypes = {"tmpfs"sv, "ramfs"sv};
constexpr std::array OpticalTypes = {"iso9660"sv, "udf"sv};
// A tmpfs or ramfs at or below one of these folders is left out rather than listed as a RAM disk.
constexpr std::array SystemFolders = {"/dev"sv, "/run"sv, "/sys"sv, "/proc"sv};

template <std::size_t N>
bool isOneOf(std::string_view value, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), value) != names.end();
}

// True for the parent itself and for folders below it, but not for a mere prefix: "/run/user" is
// inside "/run", "/running" is not.
bool isInside(std::string_view folder, std::string_view parent) {
    return folder == parent || (folder.size() > parent.size() && folder.substr(0, parent.size()) == parent &&
                                folder[parent.size()] == '/');
}

// The mount table writes a blank, a tab, a line end and a backslash in a field as \040, \011,
// \012 and \134.
std::string unescaped(std::string_view field) {
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            // Three octal digits make one byte: \040 gives 0*64 + 4*8 + 0 = 32, a blank.
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<Mount> parseMounts(std::string_view table) {
    std::vector<Mount> mounts;
    for (std::string_view line : splitLines(table)) {
        std::array<std::string_view, 3> fields;
        std::size_t count = 0;
        // Fields are split at blanks only; a line with fewer than three fields is skipped, and any
        // fields after the type are ignored.
        while (count < fields.size()) {
            line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
            if (line.empty()) break;
            const std::size_t end = std::min(line.find(' '), line.size());
            fields[count++] = line.substr(0, end);
            line.remove_prefix(end);
        }
        if (count == fields.size())
            mounts.push_back({unescaped(fields[0]), unescaped(fields[1]), unescaped(fields[2])});
    }
    return mounts;
}

// What the kernel tells of the block device a mount comes from.
class BlockDevice {
public:
    BlockDevice(const std::filesystem::path& root, std::string_view source) {
        constexpr std::string_view devices = "/dev/";
        if (source.substr(0, devices.size()) != devices) return;
        const std::string_view name = source.substr(devices.size());
        // Only a name directly under /dev is looked up: "/dev/mapper/x", "." and ".." leave
        // folder_ empty, and such a device is then neither optical nor removable.
        if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") return;
        folder_ = root / "sys/class/block" / std::string(name);
    }

    bool isOptical() const {
        // SCSI peripheral type 5: a CD or DVD drive.
        return !folder_.empty() && trimmed(readFirstLine(folder_ / "device/type").value_or("")) == "5";
    }

    bool isRemovable() const {
        if (folder_.empty()) return false;
        // A partition has no flag of its own; its disk, the folder above it, has.
        auto flag = readFirstLine(folder_ / "removable");
        if (!flag) flag = readFirstLine(folder_ / "../removable");
        return flag && trimmed(*flag) == "1";
    }

private:
    std::filesystem::path folder_;
};

std::optional<DriveKind> kindOf(const std::filesystem::path& root, const Mount& mount) {
    if (mount.folder == "/") return DriveKind::Fixed;
    if (isOneOf(mount.type, NetworkTypes)) return DriveKind::Network;
    if (isOneOf(mount.type, RamTypes)) {
        const bool systemFolder = std::any_of(SystemFolders.begin(), SystemFolders.end(),
                                              [&](std::string_view folder) { return isInside(mount.folder, folder); });
        if (systemFolder) return std::nullopt;
        return DriveKind::RamDisk;
    }
    // Optical is checked before removable and removable before the disk types, so a removable
    // device holding vfat is Removable, not Fixed. A type not in DiskTypes on a device that is
    // neither optical nor removable is left out.
    const BlockDevice device(root, mount.source);
    if (isOneOf(mount.type, OpticalTypes) || device.isOptical()) return DriveKind::CdRom;
    if (device.isRemovable()) return DriveKind::Removable;
    if (isOneOf(mount.type, DiskTypes)) return DriveKind::Fixed;
    return std::nullopt;
}

}  // namespace

std::vector<Drive> readDrives(const std::filesystem::path& root) {
    // A host running many containers can have thousands of mounts.
    constexpr std::size_t largestTable = 64 * 1024 * 1024;
    const std::vector<Mount> mounts = parseMounts(readText(root / "proc/mounts", largestTable).value_or(""));
    // Maps each folder to the index of its last mount; the views point into mounts, which is not
    // changed afterwards.
    std::unordered_map<std::string_view, std::size_t> lastAt;
    for (std::size_t i = 0; i < mounts.size(); ++i) lastAt[mounts[i].folder] = i;
    std::vector<Drive> drives;
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        // A folder is listed at the position of its last mount: [/mnt, /home, /mnt] gives /home
        // then /mnt. If the last mount there fits no kind, the folder is left out even when an
        // earlier mount would have fitted.
        if (lastAt[mounts[i].folder] != i) continue;
        if (const auto kind = kindOf(root, mounts[i])) drives.push_back({mounts[i].folder, *kind});
    }
    return drives;
}

}  // namespace facts::linuxfacts
