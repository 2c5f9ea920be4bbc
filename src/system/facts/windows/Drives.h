#pragma once
// The drives the system lists (GetLogicalDriveStrings) and their kinds (GetDriveType).

#include <optional>
#include <vector>

#include "system/facts/SystemFacts.h"

namespace facts::windowsfacts {

// The report's kind of a GetDriveType result; none for a kind the report does not list (no drive,
// unknown root, unknown kind).
std::optional<DriveKind> driveKindOf(unsigned driveType);

// Each drive of a listed kind once, as "C:\", in the system's order.
std::vector<Drive> logicalDrives();

}  // namespace facts::windowsfacts
