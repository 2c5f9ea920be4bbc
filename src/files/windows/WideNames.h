#pragma once
// The program keeps names and texts as UTF-8; Windows takes and gives them as UTF-16. The one place
// where they are converted.

#include <string>
#include <string_view>

namespace files {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

}  // namespace files
