#pragma once
// A new file that nobody can take for a finished one: it gets its name only once it is whole.
//
// Where the file system has unnamed files (O_TMPFILE) the new file has no name at all until it is
// published, so a program that dies meanwhile leaves nothing behind. Elsewhere it has a hidden name
// of its own (".velnora-" and six random letters or digits), which the program removes on every
// exit it controls (see RemovalOnSignal); nothing else ever removes a file because of its name.

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

#include "files/Descriptor.h"

namespace files {

class RemovalOnSignal;

class NewFile {
public:
    // Makes an empty file in the open folder `folder` with `mode` (less the umask), for writing and
    // reading; nothing, with errno set, when the folder takes no new file.
    static std::optional<NewFile> make(int folder, mode_t mode);

    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&&) = delete;
    ~NewFile();  // not published: nothing of it is left

    int descriptor() const { return descriptor_.get(); }

    // Gives the file the name `name` in its folder. With `replace`, what had the name is replaced
    // in one step; without, a name that is taken is not (false, EEXIST). False with errno set when
    // the system refuses; the file then stays unpublished.
    bool publish(const std::string& name, bool replace);

    // Closes the file, published or not; the close's verdict (0, or -1 with errno).
    int close() { return descriptor_.reset(); }

private:
    NewFile(int folder, Descriptor descriptor, std::string hiddenName);
    bool linkTo(const std::string& name);

    int folder_ = -1;
    Descriptor descriptor_;
    std::string hiddenName_;  // empty for an unnamed file, and once published
    std::unique_ptr<RemovalOnSignal> removal_;
};

// `count` random letters and digits.
std::string randomLetters(std::size_t count);

}  // namespace files
