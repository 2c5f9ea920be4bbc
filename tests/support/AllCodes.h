#pragma once
#include <string>

// A text holding every code 0-255 once, in order.
inline std::string allCodes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}
