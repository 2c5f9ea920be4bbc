// velnora: the command line's cipher, help and version, and the starter of the window.
//
// This program loads no window library, so `velnora --encrypt` starts as fast as a small system
// tool. Without those options it becomes the window program (velnora-window, beside it in a build
// folder or in the install's libexec folder), handing on the file to open, if any.

#include <cerrno>
#include <climits>
#include <clocale>
#include <linux/limits.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include "commandline/CommandLine.h"
#include "commandline/Options.h"
#include "commandline/StandardStreams.h"
#include "files/SystemReasons.h"

namespace {

constexpr const char* WindowProgram = "velnora-window";

std::string ownFolder() {
    char path[PATH_MAX + 1] = {};
    const ssize_t size = ::readlink("/proc/self/exe", path, PATH_MAX);
    if (size <= 0) return ".";
    const std::string self(path, static_cast<std::size_t>(size));
    return self.substr(0, self.rfind('/'));
}

// The window program: beside this one in a build folder, in libexec once installed.
std::string windowProgram() {
    const std::string folder = ownFolder();
    const std::string besideThis = folder + '/' + WindowProgram;
    if (::access(besideThis.c_str(), X_OK) == 0) return besideThis;
    return folder + "/" VELNORA_WINDOW_FOLDER_FROM_BIN "/" + WindowProgram;
}

int startWindow(char* name, const std::string& fileToOpen) {
    // A file whose name starts with a dash is named from the current folder, so that the window
    // program's toolkit cannot take it for one of its options.
    std::string file = fileToOpen.starts_with('-') ? "./" + fileToOpen : fileToOpen;
    std::vector<char*> arguments{name};
    if (!file.empty()) arguments.push_back(file.data());
    arguments.push_back(nullptr);
    const std::string program = windowProgram();
    ::execv(program.c_str(), arguments.data());
    commandline::reportFailure("no se pudo iniciar la ventana (" + program + "): " + files::systemReason(errno));
    return commandline::FileFailed;
}

}  // namespace

int main(int argc, char* argv[]) {
    const commandline::ClosedStreams closed = commandline::holdStandardStreams();
    std::setlocale(LC_ALL, "");  // the user's language for a system reason that has no Spanish words of ours
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const commandline::Parsed parsed = commandline::parseArguments(arguments);
    if (!parsed.usageError.empty()) return commandline::reportUsageError(parsed.usageError);
    if (parsed.options.mode != commandline::Mode::Window) return commandline::run(parsed.options, closed);
    return startWindow(argv[0], parsed.options.fileToOpen);
}
