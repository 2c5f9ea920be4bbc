#pragma once
// Standard input, output and error as the program found them, the program's texts written to them,
// and names that stand for a descriptor of this process (/dev/stdin, /dev/stdout, /dev/stderr,
// /dev/fd/N, /proc/self/fd/N; Windows has none).
//
// A stream that was closed when the program started is opened on /dev/null at once, so that no
// file the program opens later takes its number (a temporary output file on descriptor 0 would be
// read as the input). Reading or writing such a stream then fails as it would have, with EBADF.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace commandline {

struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool error = false;
    // Whether descriptor 0, 1 or 2 was closed at start; false for any other number.
    bool closed(int descriptor) const {
        switch (descriptor) {
            case 0: return input;
            case 1: return output;
            case 2: return error;
            default: return false;
        }
    }
};

// Called first thing in main: fills the closed ones among descriptors 0 to 2 with /dev/null and
// says which they were. On Windows it also sets the three to binary, so that the bytes read and
// written are the very bytes, CR LF as CR LF and LF as LF.
ClosedStreams holdStandardStreams();

// Whether the descriptor is a terminal that a person reads (a console on Windows).
bool isTerminal(int descriptor);

// Writes the UTF-8 text (a message, the help) to the stream: a Windows console shows it in its own
// characters, accents too; anything else, a file or a pipe, gets the bytes as they are.
void writeText(std::FILE* stream, std::string_view text);

// The descriptor that a name stands for, when it names one of this process's own descriptors
// directly: /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N or /proc/PID/fd/N with
// this process's PID. Such a name is read or written through the descriptor itself: opening the
// name anew would open the file behind it from its start, and replacing it would replace that
// file (a log that the shell appends to, say).
std::optional<int> ownDescriptor(const std::string& name);

// A copy of an own descriptor to read or write through, closed on exec; -1 with errno set when the
// descriptor is not open (or was closed at start).
int duplicateOwn(int descriptor, const ClosedStreams& closed);

}  // namespace commandline
