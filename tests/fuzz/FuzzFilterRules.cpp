// The file dialogs' filter rules on any filter, index, path and extension: nothing crashes, and a
// completed name ends in its extension.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/FilterRules.h"

namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (end.size() > text.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int filterIndex = static_cast<int>(static_cast<std::int8_t>(data[0]));
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // Three parts, separated by newlines: the filter, a path and an extension.
    const auto take = [&rest] {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view part = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return part;
    };
    const std::string_view filter = take(), path = take(), extension = take();

    const std::string dialogFilter = cmmDialog::toDialogFilter(filter);
    for (const cmmDialog::FileType& type : cmmDialog::fileTypes(dialogFilter)) (void)cmmDialog::nameFilter(type);
    (void)cmmDialog::splitFilter(dialogFilter);
    (void)cmmDialog::GetFilterExtension(dialogFilter, filterIndex);
    const std::string clean = cmmDialog::cleanDialogPath(path);
    if (!endsWithIgnoringCase(cmmDialog::withExtension(clean, extension), extension)) __builtin_trap();
    return 0;
}
