// velnora.exe: the command line's cipher, help and version on Windows.
//
// The arguments are taken as Windows holds them, in UTF-16, and handed on in UTF-8, so that a
// name with accents names its file; anything that would open the window goes to startWindow.

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>
#include <shellapi.h>

#include "app/windows/WindowStart.h"
#include "commandline/CommandLine.h"
#include "commandline/Options.h"
#include "commandline/StandardStreams.h"
#include "files/windows/WideNames.h"

namespace {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> arguments() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int at = 1; wide && at < count; ++at) utf8.push_back(files::toUtf8(wide[at]));
    ::LocalFree(wide);
    return utf8;
}

}  // namespace

int main() {
    const commandline::ClosedStreams closed = commandline::holdStandardStreams();
    const std::vector<std::string> owned = arguments();
    const std::vector<std::string_view> views(owned.begin(), owned.end());
    const commandline::Parsed parsed = commandline::parseArguments(views);
    if (!parsed.usageError.empty()) return commandline::reportUsageError(parsed.usageError);
    if (parsed.options.mode != commandline::Mode::Window) return commandline::run(parsed.options, closed);
    return app::startWindow(parsed.options.fileToOpen);
}
