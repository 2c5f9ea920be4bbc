/*
 * Turns the arguments after the program's name into Options, or into a Spanish usage message in
 * usageError. One pass sorts each argument into an option or a name, and the first help or version
 * option ends the parse at once. Afterwards the cipher mode, if any, decides between the window
 * with at most one file and a cipher run with at most one input and one output.
 */
#include "commandline/Options.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace commandline {
namespace {

// A lone "-" is not an option, so it is kept as a name.
bool isOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

Parsed wrong(std::string message) { return {{}, std::move(message)}; }

Parsed just(Mode mode) {
    Parsed parsed;
    parsed.options.mode = mode;
    return parsed;
}

}  // namespace

Parsed parseArguments(std::span<const std::string_view> arguments) {
    Options options;
    std::optional<Mode> cipherMode;
    std::optional<std::string> output;
    std::vector<std::string_view> names;
    bool optionsEnded = false;

    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // After "--" every argument is a name, even one that starts with a dash.
        if (optionsEnded || !isOption(argument)) {
            names.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            // Earlier arguments have already been checked: "-x -h" is an unknown option, while "-h
            // -x" shows the help.
            return just(Mode::Help);
        } else if (argument == "-V" || argument == "--version") {
            return just(Mode::Version);
        } else if (argument == "-e" || argument == "--encrypt" || argument == "-d" || argument == "--decrypt") {
            const Mode mode = argument == "-e" || argument == "--encrypt" ? Mode::Encrypt : Mode::Decrypt;
            // Repeating one mode is accepted; "-e -d" is refused.
            if (cipherMode && *cipherMode != mode) return wrong("elija solo una de --encrypt y --decrypt");
            cipherMode = mode;
        } else if (argument == "-f" || argument == "--force") {
            options.force = true;
        } else if (argument == "--output" || argument.starts_with("--output=") || argument.starts_with("-o")) {
            std::string_view name;
            if (argument.starts_with("--output="))
                name = argument.substr(9);
            else if (argument.starts_with("-o") && argument.size() > 2)
                name = argument.substr(2);
            else if (at + 1 < arguments.size())
                name = arguments[++at];
            // "--output=" or a trailing "-o" leaves the name empty.
            if (name.empty()) return wrong("a la opción --output le falta el nombre del archivo de salida");
            if (output) return wrong("solo se admite un archivo de salida");
            output = std::string(name);
        } else {
            return wrong("opción desconocida: " + std::string(argument));
        }
    }

    // Without a cipher mode the call opens the window, where output and force mean nothing.
    if (!cipherMode) {
        if (output || options.force) return wrong("--output y --force solo valen con --encrypt o --decrypt");
        // "velnora a.txt b.txt" is refused, naming "b.txt".
        if (names.size() > 1) return wrong("la ventana abre un solo archivo; sobra: " + std::string(names[1]));
        if (!names.empty()) options.fileToOpen = names.front();
        return {options, {}};
    }
    if (names.size() > 1) return wrong("se admite un solo archivo de entrada; sobra: " + std::string(names[1]));
    options.mode = *cipherMode;
    // An input or output not given keeps its default in Options.
    if (!names.empty()) options.input = names.front();
    if (output) options.output = *output;
    return {options, {}};
}

}  // namespace commandline
