#include "commandline/CipherStream.h"

#include <cerrno>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

#include "cipher/TextCipher.h"
#include "textfiles/PaneRules.h"

namespace commandline {
namespace {

// Large enough that the system calls cost little beside the bytes, small enough to stay in the
// processor's caches.
constexpr std::size_t BlockSize = 128 * 1024;

bool writeAll(int output, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(output, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<StreamFailure> runCipher(Direction direction, int input, int output) {
    const textfiles::Pane pane = direction == Direction::Encrypt ? textfiles::Pane::Source : textfiles::Pane::Result;
    const auto cipherOf = direction == Direction::Encrypt ? cipher::encryptInPlace : cipher::decryptInPlace;
    textfiles::PaneTextStream stream(pane);
    // Neither buffer is filled before use: each block is read into one and its text written into
    // the other.
    const std::unique_ptr<char[]> block(new char[BlockSize]);
    const std::unique_ptr<char[]> text(new char[textfiles::PaneTextStream::roomFor(BlockSize)]);

    const auto send = [&](char* end) -> std::optional<StreamFailure> {
        const std::span<char> written(text.get(), end);
        cipherOf(written);
        if (!writeAll(output, std::string_view(written.data(), written.size()))) return StreamFailure{false, errno};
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
    // The line end after the pane's text is written as it is, as the window's save does.
    if (!writeAll(output, textfiles::LineBreak)) return StreamFailure{false, errno};
    return std::nullopt;
}

}  // namespace commandline
