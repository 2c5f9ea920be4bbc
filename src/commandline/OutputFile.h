#pragma once
// The file named by --output. A regular file (or a new one) is written as a temporary file in
// the same folder and renamed over the old one only when every byte is on disk, so a failure or
// a killed process never leaves it damaged or half-written. A name that is a symbolic link writes
// the file it points to, and the link stays; a device or a pipe (/dev/null, a FIFO) is written
// directly, as there is nothing to replace, and so is a name for one of the program's own
// descriptors (/dev/stdout, /dev/fd/3): through that descriptor, appending where it appends.
// A temporary file that a killed run left behind (.velnora-XXXXXX) is removed by the next run into
// the same folder, once it is certain that no living run writes it.

#include <string>

#include "commandline/StandardStreams.h"

namespace commandline {

class OutputFile {
public:
    explicit OutputFile(std::string name, ClosedStreams closed = {});
    ~OutputFile();  // an output never committed leaves no temporary file behind
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Makes the place to write; the system's reason when it can't.
    std::string open();
    int descriptor() const { return descriptor_; }
    // Puts the written bytes in place of the old file; the reason when that fails.
    std::string commit();

private:
    void discard();

    std::string name_;
    ClosedStreams closed_;
    std::string target_;     // the file that gets the bytes: the name, or where its link points
    std::string temporary_;  // empty when the target is written directly
    int descriptor_ = -1;
};

}  // namespace commandline
