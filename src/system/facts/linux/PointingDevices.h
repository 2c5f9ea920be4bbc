#pragma once
// The mouse buttons of the report, from the kernel's list of input devices under a root folder.

#include <filesystem>
#include <optional>

namespace facts::linuxfacts {

// The largest button count among the pointing devices (0 when there is none); nullopt when the
// list cannot be read.
std::optional<int> mouseButtons(const std::filesystem::path& root);

}  // namespace facts::linuxfacts
