#include "files/KeepingFolders.h"

namespace files {

// Windows files are never rewritten in place (see FileReplacement.h), so nothing is kept.
std::vector<std::string> keepingFolders() { return {}; }

}  // namespace files
