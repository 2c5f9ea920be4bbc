#include "commandline/CipherStream.h"

#include <cerrno>
#include <string_view>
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
    std::string block(BlockSize, '\0');
    std::string text;
    // A source pane's text may be twice its bytes (every LF becomes CR LF).
    text.reserve(2 * BlockSize + textfiles::LineBreak.size());

    const auto send = [&]() -> std::optional<StreamFailure> {
        cipherOf(text);
        if (!writeAll(output, text)) return StreamFailure{false, errno};
        text.clear();
        return std::nullopt;
    };
    for (;;) {
        const ssize_t got = ::read(input, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return StreamFailure{true, errno};
        if (got == 0) break;
        stream.add(std::string_view(block.data(), static_cast<std::size_t>(got)), text);
        if (auto failure = send()) return failure;
    }
    stream.finish(text);
    if (auto failure = send()) return failure;
    // The line end after the pane's text is written as it is, as the window's save does.
    if (!writeAll(output, textfiles::LineBreak)) return StreamFailure{false, errno};
    return std::nullopt;
}

}  // namespace commandline
