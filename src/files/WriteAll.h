#pragma once
// Writing whole: a short write is continued and an interrupted one retried, so that a failure comes
// back with the system's reason and never as a file left short.

#include <string_view>
#include <sys/types.h>

namespace files {

// Writes every byte where the descriptor stands; false with errno set when the system refuses.
bool writeAll(int descriptor, std::string_view bytes);

// Writes every byte at `offset`; false with errno set when the system refuses.
bool writeAllAt(int descriptor, std::string_view bytes, off_t offset);

// Reads at most `size` bytes at `offset` into `buffer`; the count read (0 at the end of the file),
// or -1 with errno set.
ssize_t readAt(int descriptor, char* buffer, std::size_t size, off_t offset);

// Copies the first `size` bytes of `from` to the start of `to`; false with errno set when reading
// or writing fails, or when `from` holds fewer bytes (EIO).
bool copyBytes(int from, int to, off_t size);

}  // namespace files
