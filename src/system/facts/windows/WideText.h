#pragma once
// The one place where the Windows facts turn the system's UTF-16 texts into the UTF-8 texts of
// the facts, and back for the names they ask for.

#include <string>
#include <string_view>

namespace facts::windowsfacts {

// UTF-8 of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::string utf8(std::wstring_view text);

// UTF-16 of a UTF-8 text; a byte that is not UTF-8 becomes U+FFFD.
std::wstring wide(std::string_view text);

}  // namespace facts::windowsfacts
