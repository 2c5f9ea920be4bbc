/*
 * Writes through _write in parts of at most INT_MAX bytes, since _write takes an unsigned count
 * but returns the bytes written as an int.
 */
#include "files/WriteAll.h"

#include <algorithm>
#include <climits>
#include <io.h>

namespace files {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned int part = static_cast<unsigned int>(std::min<std::size_t>(bytes.size(), INT_MAX));
        const int written = ::_write(descriptor, bytes.data(), part);
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace files
