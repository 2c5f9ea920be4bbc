#pragma once
// Small helpers on the texts that tests build and look at.

#include <cstddef>
#include <string>
#include <vector>

// A text holding every code 0-255 once, in order.
inline std::string allCodes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

// The lines of a text whose lines end in CR LF; the last line has none.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}
