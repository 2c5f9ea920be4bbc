#pragma once
// The system's reason for a failure, in Spanish whatever the user's language: a table of our own
// for every reason that opening, reading or saving a file can give, and the system's own words
// only for a reason the table does not know.

#include <string>

namespace files {

// "Permiso denegado", "No queda espacio en el dispositivo", ... for an errno value.
std::string systemReason(int error);

}  // namespace files
