/*
 * Turns a "|"-separated filter into its NUL-separated dialog form and reads that form back.
 * splitFilter cuts it into parts, fileTypes pairs them as description and pattern, and
 * GetFilterExtension picks a type's extension. cleanDialogPath and withExtension then trim the
 * returned path and append the extension. Every match is on ASCII bytes, so UTF-8 names pass
 * through unchanged.
 */
#include "dialogs/FilterRules.h"

#include <algorithm>
#include <cstddef>

namespace cmmDialog {
namespace {

constexpr char Separator = '|';
constexpr char Nul = '\0';
constexpr std::string_view AllFiles = "*.*";
constexpr std::string_view Wildcard = "*.";

// Every "*." taken out, in one pass from the left.
std::string WithoutWildcards(std::string_view pattern) {
    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern.substr(at, Wildcard.size()) == Wildcard) {
            at += Wildcard.size();
        } else {
            out += pattern[at++];
        }
    }
    return out;
}

// Only a to z change, so the bytes of UTF-8 sequences compare exactly.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    // An empty end matches any text, so an empty extension adds nothing.
    if (end.size() > text.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
}

}  // namespace

std::string toDialogFilter(std::string_view filter) {
    std::string out(filter);
    // "Texto|*.txt" and "Texto|*.txt|" both give "Texto", NUL, "*.txt", NUL. An empty filter gives
    // a lone NUL.
    if (out.empty() || out.back() != Separator) out += Separator;
    std::replace(out.begin(), out.end(), Separator, Nul);
    return out;
}

std::vector<std::string> splitFilter(std::string_view dialogFilter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // "A", NUL, "B", NUL gives the parts "A", "B" and an empty last part.
    for (std::size_t nul; (nul = dialogFilter.find(Nul, start)) != std::string_view::npos; start = nul + 1)
        parts.emplace_back(dialogFilter.substr(start, nul - start));
    parts.emplace_back(dialogFilter.substr(start));
    return parts;
}

std::vector<FileType> fileTypes(std::string_view dialogFilter) {
    const std::vector<std::string> parts = splitFilter(dialogFilter);
    // The parts A, *.a, B, *.b and "" give two types. The parts A, *.a, B and "" give only A,
    // because pattern index 3 has no part after it.
    std::vector<FileType> types;
    // The last part is what follows the final NUL, never a pattern of its own.
    for (std::size_t pattern = 1; pattern + 1 < parts.size(); pattern += 2)
        types.push_back({parts[pattern - 1], parts[pattern]});
    return types;
}

std::string nameFilter(const FileType& type) {
    std::string patterns = type.pattern;
    // "*.txt;*.text" is listed as "(*.txt *.text)", and a description of "Texto" becomes "Texto
    // (*.txt)".
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    const std::string bracketed = "(" + patterns + ")";
    if (type.description.ends_with(bracketed)) return type.description;
    if (type.description.empty()) return bracketed;
    return type.description + " " + bracketed;
}

std::optional<std::string> GetFilterExtension(std::string_view dialogFilter, int filterIndex) {
    if (filterIndex < 1) return std::nullopt;
    const std::vector<std::string> parts = splitFilter(dialogFilter);
    // Type 2's pattern is part 3, and part 4 must exist too.
    const std::size_t patternPart = 2 * static_cast<std::size_t>(filterIndex) - 1;
    if (patternPart + 1 >= parts.size()) return std::nullopt;
    const std::string& pattern = parts[patternPart];
    // The first type gives no extension only for exactly "*.*"; a later type for any pattern
    // that holds "*.*".
    const bool allFiles =
        filterIndex == 1 ? pattern == AllFiles : pattern.find(AllFiles) != std::string::npos;
    // The extension is empty, so withExtension leaves the path unchanged.
    if (allFiles) return std::string();
    return "." + WithoutWildcards(pattern);
}

// Without a NUL, find gives npos and the whole path is kept.
std::string cleanDialogPath(std::string_view path) { return std::string(path.substr(0, path.find(Nul))); }

std::string withExtension(std::string_view path, std::string_view extension) {
    // "notas.TXT" with ".txt" is kept as it is.
    if (EndsWithIgnoringCase(path, extension)) return std::string(path);
    return std::string(path) + std::string(extension);
}

}  // namespace cmmDialog
