#include "system/facts/windows/Registry.h"

#include <windows.h>

#include <vector>

#include "system/facts/windows/WideText.h"

namespace facts::windowsfacts {
namespace {

// Closes the key when the read is done, whichever way it ends.
class OpenKey {
public:
    explicit OpenKey(const wchar_t* subKey) {
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey, 0, KEY_READ, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~OpenKey() {
        if (key_) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY handle() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

std::optional<std::string> machineRegistryText(const wchar_t* subKey, const wchar_t* valueName) {
    const OpenKey key(subKey);
    if (!key.handle()) return std::nullopt;
    std::vector<wchar_t> buffer(256);
    while (true) {
        DWORD type = 0;
        DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        const LSTATUS status =
            RegQueryValueExW(key.handle(), valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes);
        if (status == ERROR_MORE_DATA) {
            buffer.assign(bytes / sizeof(wchar_t) + 1, L'\0');
            continue;
        }
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
        // A stored text need not end with its NUL, and may hold one before its end.
        std::wstring_view text(buffer.data(), bytes / sizeof(wchar_t));
        return utf8(text.substr(0, text.find(L'\0')));
    }
}

}  // namespace facts::windowsfacts
