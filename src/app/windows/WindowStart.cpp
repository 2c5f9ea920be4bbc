#include "app/windows/WindowStart.h"

#include <string>
#include <windows.h>

#include "commandline/CommandLine.h"
#include "files/windows/WideNames.h"
#include "files/windows/WindowsReasons.h"

namespace app {
namespace {

// The folder that holds this program, where the window program is installed beside it.
std::wstring ownFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return L".";
        if (length < path.size()) {
            path.resize(length);
            return path.substr(0, path.find_last_of(L"\\/"));
        }
        path.resize(path.size() * 2);
    }
}

// One argument as CommandLineToArgvW reads it back: in quotes, a quote escaped, and the backslashes
// before a quote (or before the closing one) doubled.
std::wstring quotedArgument(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L'"';
}

}  // namespace

int startWindow(const std::string& fileToOpen) {
    const std::wstring program = ownFolder() + L"\\velnora-window.exe";
    std::wstring commandLine = quotedArgument(program);
    // A file whose name starts with a dash is named from the current folder, so that the window
    // program's toolkit cannot take it for one of its options.
    if (!fileToOpen.empty())
        commandLine += L' ' + quotedArgument(files::toWide((fileToOpen.starts_with('-') ? ".\\" : "") + fileToOpen));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        commandline::reportFailure("no se pudo iniciar la ventana (" + files::toUtf8(program) +
                                   "): " + files::windowsReason(::GetLastError()));
        return commandline::FileFailed;
    }
    // The window lives on its own, as a program started from the desktop does; the console is free.
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return 0;
}

}  // namespace app
