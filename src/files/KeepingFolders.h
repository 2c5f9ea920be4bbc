#pragma once
// The folders where a file rewritten in place keeps its old text meanwhile: this user's alone.
//
// A folder is used only when it is a real folder (not a link to one) owned by this user, into which
// nobody else may write, checked on the open folder; everything in it is then reached relative to
// that open folder, never through its name again. A folder of this user that others may only read
// is closed to them first (through the open folder, never through a link).

#include <string>
#include <vector>

#include "files/Descriptor.h"

namespace files {

// This user's folders for the copies: $XDG_STATE_HOME/velnora (~/.local/state/velnora), which
// outlasts a restart, then $XDG_RUNTIME_DIR/velnora, which is in memory and has room when a disk
// is full.
std::vector<std::string> keepingFolders();

// Opens the folder `path` for the copies, making it (and its missing parents) for this user alone
// when it is missing and `make` says so. Not open, with errno set, when it cannot be used: ELOOP
// for a link, ENOTDIR for something else than a folder, EPERM for another user's folder or one
// that others may write into.
Descriptor openKeepingFolder(const std::string& path, bool make = true);

}  // namespace files
