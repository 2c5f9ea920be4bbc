#include "files/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <io.h>
#include <windows.h>

#include "files/windows/Handles.h"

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

ssize_t readAt(int descriptor, char* buffer, std::size_t size, off_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
    if (::ReadFile(handleOf(descriptor), buffer, wanted, &got, &at)) return static_cast<ssize_t>(got);
    if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
    errno = EIO;
    return -1;
}

}  // namespace files
