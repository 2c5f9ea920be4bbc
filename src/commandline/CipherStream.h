#pragma once
// The cipher over a stream of any length, in blocks of fixed size: what the window would save
// after loading the bytes into one pane and sending them through the cipher to the other.

#include <optional>

namespace commandline {

enum class Direction {
    Encrypt,  // read as the Texto Original pane reads a file, encrypt
    Decrypt,  // read as the Texto Encriptado pane reads a file, decrypt
};

struct StreamFailure {
    bool reading = false;  // false: writing
    int error = 0;         // errno
};

// Reads `input` to its end and writes the pane's text through the cipher, then CR LF, to
// `output`. Memory stays the same whatever the length. Returns the failure, if any, with what
// was being done.
std::optional<StreamFailure> runCipher(Direction direction, int input, int output);

}  // namespace commandline
