/*
 * Implements the standard-stream helpers over POSIX descriptors. holdStandardStreams fills closed
 * descriptors 0 to 2 with /dev/null and records which ones they were. ownDescriptor turns a name
 * such as /dev/fd/N or /proc/self/fd/N into a descriptor number. duplicateOwn refuses to copy a
 * descriptor that holdStandardStreams found closed, so a stream that only holds /dev/null still
 * fails with EBADF.
 */
#include "commandline/StandardStreams.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace commandline {
namespace {

// The number in "N" when the whole text is a decimal number that fits an int.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus for int, so a negative value is refused here. An empty
    // text, trailing characters ("3x") or a number too big for int also give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

ClosedStreams holdStandardStreams() {
    ClosedStreams closed;
    bool* const flags[] = {&closed.input, &closed.output, &closed.error};
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        // F_GETFD fails with EBADF only when the descriptor is not open. Any other outcome leaves
        // the descriptor alone.
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        *flags[descriptor] = true;
        // The lowest free number is this one, since the lower ones are open by now.
        const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // If the open lands on another number, that extra descriptor is closed again.
        if (opened >= 0 && opened != descriptor) ::close(opened);
    }
    return closed;
}

bool isTerminal(int descriptor) { return ::isatty(descriptor) == 1; }

void writeText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

std::optional<int> ownDescriptor(const std::string& name) {
    if (name == "/dev/stdin") return STDIN_FILENO;
    if (name == "/dev/stdout") return STDOUT_FILENO;
    if (name == "/dev/stderr") return STDERR_FILENO;
    std::string_view rest(name);
    // The number starts after the eight characters of "/dev/fd/": "/dev/fd/3" gives 3.
    if (rest.starts_with("/dev/fd/")) return number(rest.substr(8));
    if (!rest.starts_with("/proc/")) return std::nullopt;
    rest.remove_prefix(6);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view process = rest.substr(0, slash);
    // With PID 4321, "/proc/4321/fd/5" gives 5 and "/proc/99/fd/5" gives nothing. A process part
    // that is neither "self" nor a number never matches.
    if (process != "self" && number(process) != ::getpid()) return std::nullopt;
    rest.remove_prefix(slash);
    if (!rest.starts_with("/fd/")) return std::nullopt;
    return number(rest.substr(4));
}

int duplicateOwn(int descriptor, const ClosedStreams& closed) {
    if (closed.closed(descriptor)) {
        errno = EBADF;
        return -1;
    }
    // The copy takes the lowest free number from 3 upward, so it never lands on a standard stream,
    // and it is closed across exec.
    return ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
}

}  // namespace commandline
