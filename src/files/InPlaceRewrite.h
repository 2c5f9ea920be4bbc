#pragma once
// Rewriting an existing file where it stands (a file with other names, another user's file, one in
// a folder without room or write access for a second file) so that a kill at any instant loses
// nothing. The new text is first written whole into a keeping folder (see KeepingFolders.h); then
// the file's old text is copied there too, a note names the file (see RewriteNote.h), and only then
// does the first byte of the file change. The copies and the note go once the new text is in the
// file and on disk. A later start finds what a kill left (InterruptedRewrites.h).

#include <memory>
#include <optional>
#include <string>

#include "files/Descriptor.h"
#include "files/Keeping.h"

namespace files {

class NewFile;

class InPlaceRewrite {
public:
    InPlaceRewrite();
    ~InPlaceRewrite();  // not finished: the file is not touched and nothing is left behind
    InPlaceRewrite(const InPlaceRewrite&) = delete;
    InPlaceRewrite& operator=(const InPlaceRewrite&) = delete;

    // Opens the regular file `name` (an absolute name) for writing and makes the place for the new
    // text in the first keeping folder that takes it. Why it cannot, in Spanish.
    std::optional<std::string> open(const std::string& name, const Keeping& keeping);

    // Where the new text is written, from its start.
    int newText() const;

    // Puts the new text in the file as told above. Why it could not: the file then holds its old
    // text (put back when the new one could not be written whole), or, when even that failed, the
    // copies stay for the next start to offer.
    std::optional<std::string> finish();

private:
    bool keepOldText(off_t oldSize);
    bool publishWithNewId();
    bool writeNote(off_t oldSize, off_t newSize);
    void step(RewriteStep done) const;
    void removeAll();

    std::string name_;
    Keeping keeping_;
    Descriptor file_;
    Descriptor folder_;
    std::string id_;
    std::unique_ptr<NewFile> newText_;
    std::unique_ptr<NewFile> oldText_;
};

// The message for a rewrite that found no keeping folder to take its copies.
std::string noCopyMessage(const std::string& reason);

}  // namespace files
