#pragma once
// Text values of the registry's HKEY_LOCAL_MACHINE.

#include <optional>
#include <string>

namespace facts::windowsfacts {

// The text (REG_SZ or REG_EXPAND_SZ, as stored) of `valueName` under HKEY_LOCAL_MACHINE\`subKey`;
// none when the key or the value is missing, unreadable or not text.
std::optional<std::string> machineRegistryText(const wchar_t* subKey, const wchar_t* valueName);

}  // namespace facts::windowsfacts
