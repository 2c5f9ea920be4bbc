#pragma once
// The file named by --output, written as the window's saves write a file (files::FileReplacement):
// replaced in one step once every byte is on disk, or rewritten in place where it must keep its
// place, and a device or a pipe (/dev/null, a FIFO) written as it is. A name for one of the
// program's own descriptors (/dev/stdout, /dev/fd/3) is written through that descriptor, appending
// where it appends.

#include <memory>
#include <optional>
#include <string>

#include "commandline/StandardStreams.h"
#include "files/Descriptor.h"

namespace files {
class FileReplacement;
}

namespace commandline {

class OutputFile {
public:
    explicit OutputFile(std::string name, ClosedStreams closed = {});
    ~OutputFile();  // an output never committed leaves the old file as it was, and nothing beside it
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Makes the place to write; why it can't.
    std::string open();
    int descriptor() const;
    // Whether the bytes go straight into an existing file through a descriptor: the input must then
    // not be that same file.
    bool writesThroughDescriptor() const { return static_cast<bool>(own_); }
    // Puts the written bytes in place of the old file; why that fails.
    std::string commit();

private:
    std::string name_;
    ClosedStreams closed_;
    files::Descriptor own_;  // a descriptor of the program's own that the name stands for
    std::unique_ptr<files::FileReplacement> replacement_;
};

}  // namespace commandline
