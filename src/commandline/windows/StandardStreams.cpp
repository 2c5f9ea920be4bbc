#include "commandline/StandardStreams.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <unistd.h>
#include <windows.h>

#include "files/windows/Handles.h"
#include "files/windows/WideNames.h"

namespace commandline {
namespace {

bool isConsole(int descriptor) {
    DWORD mode = 0;
    return ::GetConsoleMode(files::handleOf(descriptor), &mode) != 0;
}

}  // namespace

ClosedStreams holdStandardStreams() {
    ClosedStreams closed;
    bool* const flags[] = {&closed.input, &closed.output, &closed.error};
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        // A program started without one of them has no handle behind its descriptor.
        if (files::handleOf(descriptor) == INVALID_HANDLE_VALUE ||
            reinterpret_cast<std::intptr_t>(files::handleOf(descriptor)) == -2) {
            *flags[descriptor] = true;
            const int opened = ::_open("NUL", descriptor == STDIN_FILENO ? _O_RDONLY : _O_WRONLY);
            if (opened >= 0 && opened != descriptor) {
                ::_dup2(opened, descriptor);
                ::_close(opened);
            }
        }
        ::_setmode(descriptor, _O_BINARY);
    }
    return closed;
}

bool isTerminal(int descriptor) { return isConsole(descriptor); }

void writeText(std::FILE* stream, std::string_view text) {
    const int descriptor = ::_fileno(stream);
    if (!isConsole(descriptor)) {
        std::fwrite(text.data(), 1, text.size(), stream);
        return;
    }
    // What the stream holds goes first, so that the texts keep their order.
    std::fflush(stream);
    const std::wstring wide = files::toWide(text);
    DWORD written = 0;
    ::WriteConsoleW(files::handleOf(descriptor), wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

// Windows has no names for a process's own descriptors: every name is a file.
std::optional<int> ownDescriptor(const std::string&) { return std::nullopt; }

int duplicateOwn(int descriptor, const ClosedStreams& closed) {
    if (closed.closed(descriptor)) {
        errno = EBADF;
        return -1;
    }
    return ::_dup(descriptor);
}

}  // namespace commandline
