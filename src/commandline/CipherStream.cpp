#include "commandline/CipherStream.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

#include "cipher/TextCipher.h"
#include "files/WriteAll.h"
#include "textfiles/PaneRules.h"

namespace commandline {
namespace {

// Large enough that the system calls cost little beside the bytes, small enough to stay in the
// processor's caches.
constexpr std::size_t BlockSize = 128 * 1024;

// The result pane takes a file's bytes as they are, but for the FileEnd that ends the file, which
// is the save's own: each block is deciphered where it was read and written from there, its last two
// bytes held back, unread by the cipher, until more bytes follow or the file ends.
std::optional<StreamFailure> runDecrypt(int input, int output) {
    constexpr std::size_t HeldMost = textfiles::FileEnd.size();
    // The bytes held back sit right before the next block, which is read after them.
    const std::unique_ptr<char[]> buffer(new char[HeldMost + BlockSize]);
    char* const block = buffer.get() + HeldMost;
    std::size_t held = 0;
    for (;;) {
        const ssize_t got = ::read(input, block, BlockSize);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return StreamFailure{true, errno};
        if (got == 0) break;
        char* const start = block - held;
        const std::size_t size = held + static_cast<std::size_t>(got);
        const std::size_t released = size - std::min(size, HeldMost);
        cipher::decryptInPlace(std::span<char>(start, released));
        if (!files::writeAll(output, std::string_view(start, released))) return StreamFailure{false, errno};
        held = size - released;
        std::memmove(block - held, start + released, held);
    }
    if (std::string_view(block - held, held) != textfiles::FileEnd) {
        cipher::decryptInPlace(std::span<char>(block - held, held));
        if (!files::writeAll(output, std::string_view(block - held, held))) return StreamFailure{false, errno};
    }
    if (!files::writeAll(output, textfiles::FileEnd)) return StreamFailure{false, errno};
    return std::nullopt;
}

}  // namespace

// The source pane takes a file's lines, whatever their line ends, joined by CR LF.
std::optional<StreamFailure> runCipher(Direction direction, int input, int output) {
    if (direction == Direction::Decrypt) return runDecrypt(input, output);
    textfiles::PaneTextStream stream(textfiles::Pane::Source);
    // Neither buffer is filled before use: each block is read into one and its text written into
    // the other.
    const std::unique_ptr<char[]> block(new char[BlockSize]);
    const std::unique_ptr<char[]> text(new char[textfiles::PaneTextStream::roomFor(BlockSize)]);

    const auto send = [&](char* end) -> std::optional<StreamFailure> {
        const std::span<char> written(text.get(), end);
        cipher::encryptInPlace(written);
        if (!files::writeAll(output, std::string_view(written.data(), written.size()))) return StreamFailure{false, errno};
        return std::nullopt;
    };
    for (;;) {
        const ssize_t got = ::read(input, block.get(), BlockSize);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return StreamFailure{true, errno};
        if (got == 0) break;
        if (auto failure = send(stream.add(std::string_view(block.get(), static_cast<std::size_t>(got)), text.get())))
            return failure;
    }
    if (auto failure = send(stream.finish(text.get()))) return failure;
    // What ends a saved file follows the pane's text, as the window's save writes it.
    if (!files::writeAll(output, textfiles::FileEnd)) return StreamFailure{false, errno};
    return std::nullopt;
}

}  // namespace commandline
