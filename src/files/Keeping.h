#pragma once
// Where a file rewritten in place keeps its texts meanwhile (see InPlaceRewrite.h), and the steps of
// such a rewrite, which tests stop at.

#include <functional>
#include <string>
#include <vector>

namespace files {

// The moments of a rewrite, in order; tests stop a rewrite at each.
enum class RewriteStep { CopyKept, NoteWritten, NewBytesWritten, Truncated, Synced, NoteRemoved };

struct Keeping {
    std::vector<std::string> folders;                  // where the texts go: the first that takes them
    std::function<void(RewriteStep)> afterStep = {};  // told after each step
};

}  // namespace files
