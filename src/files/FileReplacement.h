#pragma once
// The one way the program writes a file: the window's saves and the command line's output alike.
//
// A new file, or a regular file with no other name, is replaced by a new file made beside it
// (NewFile.h) that takes its name in one step once every byte is on disk, so a failure or a kill
// never leaves it damaged or half-written; the new file takes the old one's mode, and its owner
// and group where the system allows. A file that must keep its place is rewritten where it stands
// (InPlaceRewrite.h): one with other names (hard links), so that every name sees the new text;
// another user's file that this user may write, which stays theirs; and one in a folder where no
// new file can be made (no right, no room). A name that is a symbolic link writes the file it
// points to, and the link stays. A folder is refused; a device or a pipe is written as it is where
// the caller allows it, and refused otherwise.
//
// On Windows the new file beside the old one always takes its name, and a file is never rewritten
// in place: one that cannot be replaced so (read-only, a folder closed to new files, no room) is
// refused and stays as it was; its other names, if any, keep the old text.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/Keeping.h"

namespace files {

class FileReplacement {
public:
    struct Options {
        bool writeDevices = false;  // a device or a pipe is written as it is, not refused
        bool inPlace = false;       // an existing file is rewritten in place even where it could be replaced
                                    // (never on Windows)
    };

    FileReplacement(std::string name, Keeping keeping, Options options);
    ~FileReplacement();  // not committed: the file is as it was, and nothing is left behind
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Makes the place to write; why it can't, in Spanish.
    std::optional<std::string> open();
    // Where the new bytes are written, from the start.
    int descriptor() const;
    // Puts the written bytes in place of the old file; why it could not.
    std::optional<std::string> commit();

    bool existed() const { return existed_; }     // a file stood at the name
    bool inPlace() const;                          // the file is rewritten where it stands

private:
    struct Place;  // the system's side: where the bytes go and how they take the name

    std::string name_;
    Keeping keeping_;
    Options options_;
    bool existed_ = false;
    std::unique_ptr<Place> place_;
};

// Writes `bytes` as the whole new text of the file `name` as told above. Where the new file beside
// it cannot be written whole for lack of room, an existing file is rewritten in place instead.
// Why it could not, in Spanish.
std::optional<std::string> replaceFile(const std::string& name, std::string_view bytes, const Keeping& keeping);

}  // namespace files
