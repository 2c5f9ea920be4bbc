#pragma once
// What rewrites in place that a kill cut short left in the keeping folders, found at the next start,
// and the user's two ways out: put the old text back, or keep the texts as files of their own.
//
// Only what this user alone could have put there counts: folders as KeepingFolders.h checks them,
// and in them regular files of this user, not links. What a finished or not yet begun rewrite left
// (the file holds the old or the new text whole, or no note was written) is removed on the way; a
// running rewrite's is left alone. A note that cannot be read whole, or whose numbers do not match
// its copies, is set aside (renamed, never read again) with its copies kept as files of their own;
// so is a note whose file is no longer the file it names. Nothing found there ever stops a start.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "files/Descriptor.h"
#include "files/InPlaceRewrite.h"
#include "files/RewriteNote.h"

namespace files {

// A text kept for the user, as a file of its own in the keeping folder.
struct KeptTexts {
    std::string oldText;  // "texto-anterior-ID.txt": the file's text before the rewrite
    std::string newText;  // "texto-nuevo-ID.txt": the text that was being saved
};

struct InterruptedRewrite {
    enum class State {
        Interrupted,     // the file holds pieces of the old and the new text: the kill's work
        ChangedSince,    // the file holds something else: changed after the kill (at `changedAt`)
        NotTheSameFile,  // the name stands for another file now, or none: set aside (`kept`)
    };
    State state = State::Interrupted;
    std::string file;           // the file's absolute name
    std::int64_t changedAt = 0;  // ChangedSince: the file's modification time, seconds since 1970
    KeptTexts kept;             // NotTheSameFile: where the texts are now

    std::string folder;  // the keeping folder and the rewrite's id in it
    std::string id;
    FileIdentity identity;
    std::shared_ptr<Descriptor> lock;  // the old text's lock, so that no other start offers it too
};

std::vector<InterruptedRewrite> interruptedRewrites(const std::vector<std::string>& folders);

// Where the file's text was kept before the old text went back, and the text that was being saved.
struct Restored {
    std::string replacedText;  // "texto-reemplazado-ID.txt"
    std::string newText;       // "texto-nuevo-ID.txt"
};

// Keeps what the file holds now as a file of its own, then puts the old text back (a rewrite in
// place of its own, as safe), keeps the text that was being saved, and removes the rest. Why it
// could not, in Spanish: the file then holds what it held.
std::variant<Restored, std::string> restoreOldText(const InterruptedRewrite& rewrite, const Keeping& keeping);

// Removes the note and gives both texts names of their own, for the user; not reported again.
KeptTexts keepTexts(const InterruptedRewrite& rewrite);

}  // namespace files
