/*
 * Converts between UTF-16 and UTF-8 with the system's code-page calls, each in two passes: one
 * learns the size and one fills the buffer.
 */
#include "system/facts/windows/WideText.h"

#include <windows.h>

namespace facts::windowsfacts {

std::string utf8(std::wstring_view text) {
    // Empty input returns at once, because a zero length would make the call fail.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // Passing the length rather than -1 keeps a terminating NUL out of both the count and the
    // result.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    // A failed size query gives empty text.
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring wide(std::string_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (size <= 0) return {};
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data(), size);
    return out;
}

}  // namespace facts::windowsfacts
