#pragma once
// The program's own resources, found by number as the Windows program found its RCDATA resources.
// Each number stands for a file compiled into the program as a Qt resource.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace music {

// The background tune, an XM module.
inline constexpr int TuneResourceId = 101;

// The Qt resource path behind a resource number; empty when the program has no such resource.
std::string_view programResourcePath(int id);

// The bytes of a resource; nothing when there is no such resource.
std::optional<std::vector<std::byte>> readProgramResource(int id);

}  // namespace music
