#pragma once
// What the command line asks for: the window (with a file to open, perhaps), the cipher over a
// file or a stream, the help or the version.

#include <span>
#include <string>
#include <string_view>

namespace commandline {

enum class Mode { Window, Encrypt, Decrypt, Help, Version };

// The name that stands for standard input or output.
inline constexpr std::string_view StandardStream = "-";

struct Options {
    Mode mode = Mode::Window;
    std::string fileToOpen;                   // Window: the file for the upper pane, or empty
    std::string input{StandardStream};        // Encrypt, Decrypt
    std::string output{StandardStream};       // Encrypt, Decrypt
    bool force = false;                       // encrypted bytes may go to a terminal
};

struct Parsed {
    Options options;
    std::string usageError;  // not empty: the arguments are wrong, and this says why
};

// Reads the arguments that follow the program's name.
Parsed parseArguments(std::span<const std::string_view> arguments);

}  // namespace commandline
