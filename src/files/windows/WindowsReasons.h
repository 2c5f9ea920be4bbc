#pragma once
// The reason for a Windows error code (GetLastError), in Spanish whatever the system's language: a
// table of our own for every code that opening, reading or saving a file can give, worded as the
// reasons of errno values are (SystemReasons.h), and the system's own words only for a code the
// table does not know.

#include <string>

namespace files {

std::string windowsReason(unsigned long code);

}  // namespace files
