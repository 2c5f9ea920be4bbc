#pragma once
// The About window's texts that are built from numbers. Plain C++, no Qt.

#include <string>

namespace about {

// "Velnora v.1.0.11": each number whole, in plain decimal.
std::string versionTitle(const std::string& product, int major, int minor, int revision);

// "Creado por Tolvek © 2026": the year as four digits.
std::string makerLabel(int year);

}  // namespace about
