#pragma once
// Small readers for the text files the kernel and the system keep about the computer.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facts::linuxfacts {

// The file's text, at most `limit` bytes; nullopt when it cannot be read.
std::optional<std::string> readText(const std::filesystem::path& file, std::size_t limit = 256 * 1024);

// The file's first line without its line end; nullopt when it cannot be read.
std::optional<std::string> readFirstLine(const std::filesystem::path& file);

// The text's lines, without their line ends.
std::vector<std::string_view> splitLines(std::string_view text);

// The text without blanks, tabs and line ends at either end.
std::string_view trimmed(std::string_view text);

// The whole text as a decimal number; nullopt when it is anything else.
std::optional<long long> parseNumber(std::string_view text);

}  // namespace facts::linuxfacts
