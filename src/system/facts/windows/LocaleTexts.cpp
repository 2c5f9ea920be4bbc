#include "system/facts/windows/LocaleTexts.h"

#include <windows.h>

#include <optional>

#include "system/facts/windows/WideText.h"

namespace facts::windowsfacts {
namespace {

// An item of the user's default locale; none when the locale does not give it.
std::optional<std::string> userLocaleItem(LCTYPE item) {
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    const int written = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text.data(), length);
    if (written <= 0) return std::nullopt;
    text.resize(static_cast<std::size_t>(written - 1));  // the count includes the NUL
    return utf8(text);
}

}  // namespace

std::string nativeCountryName() { return userLocaleItem(LOCALE_SNATIVECTRYNAME).value_or(""); }

std::string nativeLanguageName() { return userLocaleItem(LOCALE_SNATIVELANGNAME).value_or(""); }

NumberSeparators numberSeparators() {
    NumberSeparators separators;
    if (auto decimal = userLocaleItem(LOCALE_SDECIMAL)) separators.decimal = *decimal;
    if (auto group = userLocaleItem(LOCALE_STHOUSAND)) separators.group = *group;
    return separators;
}

}  // namespace facts::windowsfacts
