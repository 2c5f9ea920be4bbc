#pragma once
// Opening a file to read it as a stream, and telling whether a written file is the one read.

#include <string>

#include "files/Descriptor.h"

namespace files {

struct OpenedForReading {
    Descriptor file;      // open, or not when it could not be opened
    std::string failure;  // why not, in Spanish
};

// Opens `name` (UTF-8 on Windows, the system's bytes elsewhere) for reading: a regular file, a
// pipe or a device, which is read as the stream it is; a folder has no text to give and is refused.
OpenedForReading openForReading(const std::string& name);

// Whether `written` is a regular file and the very file that `read` reads (`velnora -e a >> a`,
// which would grow for as long as it is read).
bool isSameRegularFile(int read, int written);

}  // namespace files
