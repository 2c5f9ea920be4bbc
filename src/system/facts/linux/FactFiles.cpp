/*
 * Small readers shared by the Linux fact modules: two open a file (its whole text up to a limit,
 * or only its first line) and three work on text already read. A failure gives nullopt or an empty
 * result instead of an error, so callers chain them with value_or.
 */
#include "system/facts/linux/FactFiles.h"

#include <charconv>
#include <fstream>
#include <ios>
#include <system_error>

namespace facts::linuxfacts {

std::optional<std::string> readText(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Files under /proc and /sys report no size, so read until the end.
    std::string text;
    char buffer[4096];
    // The last read may overshoot the limit by up to one buffer, which is cut off below; a short
    // final chunk still counts through gcount.
    while (text.size() < limit && in.read(buffer, sizeof buffer).gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    if (text.size() > limit) text.resize(limit);
    return text;
}

std::optional<std::string> readFirstLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // A last line without a line end is kept, and a text ending in a line end gives no empty
        // last line.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<long long> parseNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace facts::linuxfacts
