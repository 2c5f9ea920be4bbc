/*
 * Loops over POSIX write, pwrite and pread until every byte has gone or a real error comes,
 * retrying on EINTR. copyBytes chains pread and pwrite block by block through one heap buffer.
 */
#include "files/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace files {
namespace {

constexpr std::size_t CopyBlock = 128 * 1024;

}  // namespace

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // A short write drops only the bytes taken, so the next pass writes the rest from where
        // the descriptor now stands.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAllAt(int descriptor, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        // pwrite moves no file position, so the offset is advanced here to follow the bytes
        // written.
        offset += written;
    }
    return true;
}

ssize_t readAt(int descriptor, char* buffer, std::size_t size, off_t offset) {
    for (;;) {
        const ssize_t got = ::pread(descriptor, buffer, size, offset);
        if (got >= 0 || errno != EINTR) return got;
    }
}

bool copyBytes(int from, int to, off_t size) {
    const std::unique_ptr<char[]> block(new char[CopyBlock]);
    for (off_t done = 0; done < size;) {
        // Each block is at most 128 KiB. A size of 300 KiB copies 128, 128, then 44 KiB, each read
        // and written at the same offset.
        const std::size_t wanted = static_cast<std::size_t>(std::min<off_t>(size - done, CopyBlock));
        const ssize_t got = readAt(from, block.get(), wanted, done);
        if (got < 0) return false;
        if (got == 0) {
            errno = EIO;  // the file is shorter than it was said to be
            return false;
        }
        if (!writeAllAt(to, std::string_view(block.get(), static_cast<std::size_t>(got)), done)) return false;
        done += got;
    }
    return true;
}

}  // namespace files
