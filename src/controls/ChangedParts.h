#pragma once
// The parts of a text that an updated text changes, line by line, so that a box can replace only
// those and leave the caret where the user put it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

// Bytes `from` to `to` of the old text become `bytes`.
struct ChangedPart {
    std::size_t from;
    std::size_t to;
    std::string bytes;
};

// The changed parts from `before` to `after`, in order and apart from each other. When both have
// the same number of lines (split at CR LF), each changed line gives the part between what it
// shares at its start and at its end; otherwise the whole texts give one such part. A part never
// starts or ends inside a CR LF. None when the texts are equal.
std::vector<ChangedPart> changedParts(std::string_view before, std::string_view after);

// Where a place in the old text is once `part` is replaced: the same before the part, moved by
// the part's growth after it, the part's start inside it.
std::size_t placeAfter(std::size_t place, const ChangedPart& part);

}  // namespace controls
