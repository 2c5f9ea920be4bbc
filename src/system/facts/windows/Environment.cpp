#include "system/facts/windows/Environment.h"

#include <windows.h>

#include "system/facts/windows/WideText.h"

namespace facts::windowsfacts {

std::string environmentVariable(const char* name) {
    const std::wstring wideName = wide(name);
    std::wstring value(256, L'\0');
    // A value longer than the buffer gives the size it needs, its NUL included; the variable may
    // grow meanwhile (another thread), so ask again until it fits.
    while (true) {
        const DWORD size = static_cast<DWORD>(value.size());
        const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
        if (length == 0) return {};
        if (length < size) {
            value.resize(length);
            return utf8(value);
        }
        value.assign(length, L'\0');
    }
}

}  // namespace facts::windowsfacts
