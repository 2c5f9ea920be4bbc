#pragma once
// The drives of the report, from the kernel's mount table under a root folder.

#include <filesystem>
#include <vector>

#include "system/facts/SystemFacts.h"

namespace facts::linuxfacts {

// Every mount point in the mount table's order, once, with the kind of what is mounted there
// last (a later mount hides an earlier one at the same place). Pseudo file systems are left
// out. Only the mount table and the block devices' descriptions are read: a mounted file system
// itself is never touched, so a slow network share cannot hold the caller up.
std::vector<Drive> readDrives(const std::filesystem::path& root);

}  // namespace facts::linuxfacts
