// A stand-in for velnora-window.exe: writes down the arguments it was started with, one per line in
// UTF-8, into "argumentos.txt" beside itself. It writes them under another name first and then
// renames, so that a reader finds the file whole or not at all.

#include <string>
#include <windows.h>
#include <shellapi.h>

int main() {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::string lines;
    for (int at = 1; arguments && at < count; ++at) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, arguments[at], -1, nullptr, 0, nullptr, nullptr);
        std::string line(static_cast<std::size_t>(size), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, arguments[at], -1, line.data(), size, nullptr, nullptr);
        line.pop_back();  // its NUL
        lines += line + '\n';
    }
    ::LocalFree(arguments);
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(::GetModuleFileNameW(nullptr, folder.data(), MAX_PATH));
    folder.resize(folder.find_last_of(L'\\') + 1);
    const std::wstring writing = folder + L"argumentos.tmp", written = folder + L"argumentos.txt";
    HANDLE file = ::CreateFileW(writing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD wrote = 0;
    const bool whole = ::WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &wrote, nullptr) &&
                       wrote == lines.size();
    ::CloseHandle(file);
    return whole && ::MoveFileExW(writing.c_str(), written.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
