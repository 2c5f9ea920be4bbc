#pragma once
// Why something that stands at a name is not a text file.

#include <string_view>
#include <sys/types.h>

namespace files {

// Why a file of this kind (st_mode) cannot be read or written as a text file: "es una carpeta, no
// un archivo" and its kin; empty for a regular file.
std::string_view notARegularFile(mode_t mode);

}  // namespace files
