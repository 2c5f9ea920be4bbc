/*
 * Turns numbers into texts with std::to_string and snprintf.
 */
#include "about/AboutTexts.h"

#include <cstdio>

namespace about {

std::string versionTitle(const std::string& product, int major, int minor, int revision) {
    return product + " v." + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

std::string makerLabel(int year) {
    char digits[16];
    // "%04d" pads to four digits: 26 becomes "0026".
    std::snprintf(digits, sizeof digits, "%04d", year);
    return std::string("Creado por Tolvek \u00A9 ") + digits;
}

}  // namespace about
