/*
 * Finds what in-place rewrites cut short left in the keeping folders, and carries out the two ways
 * out of one. For each folder, lookIn lists the ids that have an old text, a new text or a note.
 * It skips an id whose old text another process holds locked, and removes the leftovers of an id
 * with no note. It sets aside a note that cannot be read or whose sizes disagree with its copies.
 * For the rest it compares the named file with both copies a block at a time, then either removes
 * the leftovers or reports the rewrite together with the old text's lock. restoreOldText and
 * keepTexts reopen and recheck the folder by its path before they act on a reported rewrite.
 */
#include "files/InterruptedRewrites.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/KeepingFolders.h"
#include "files/NewFile.h"
#include "files/SystemReasons.h"
#include "files/WriteAll.h"

namespace files {
namespace {

// Prefixes of the names that texts kept for the user get, each followed by the id and ".txt".
constexpr std::string_view OldKept = "texto-anterior-";
constexpr std::string_view NewKept = "texto-nuevo-";
constexpr std::string_view ReplacedKept = "texto-reemplazado-";
// An id is exactly this many characters after RewritePrefix, as rewriteIds cuts it out of a name.
constexpr std::size_t IdLength = 6;
// Three blocks of this size (192 KiB in all) are the most that compareTexts holds in memory.
constexpr std::size_t CompareBlock = 64 * 1024;

// Builds a kept name: keptName(NewKept, "ab12Cd") gives "texto-nuevo-ab12Cd.txt".
std::string keptName(std::string_view prefix, const std::string& id) {
    return std::string(prefix).append(id).append(".txt");
}

// A regular file of this user in the folder, not a link, opened relative to the folder.
Descriptor openOwn(int folder, const std::string& name, off_t* size = nullptr) {
    // O_NOFOLLOW refuses a link as the last part of the name, and O_NONBLOCK keeps the open from
    // waiting when a pipe has the name.
    Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat facts {};
    // The checks run on the open descriptor, so the file checked is the file returned.
    if (!file || ::fstat(file.get(), &facts) != 0) return Descriptor();
    // EPERM gives callers that report systemReason(errno) a reason for a file that exists but is
    // not one of this user's regular files.
    if (!S_ISREG(facts.st_mode) || facts.st_uid != ::geteuid()) {
        errno = EPERM;
        return Descriptor();
    }
    // `size` is written only on success; callers set it to zero beforehand.
    if (size) *size = facts.st_size;
    return file;
}

// Reads the whole note with positional reads, and refuses it as unreadable, rather than cutting it
// short, when it is longer than NoteMost.
std::optional<RewriteNote> readNote(int folder, const std::string& id) {
    const Descriptor note = openOwn(folder, rewriteFileName(id, NoteSuffix));
    if (!note) return std::nullopt;
    // One byte more than NoteMost lets a note that is too long be told apart from one of exactly
    // NoteMost bytes.
    std::string text(NoteMost + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t more = readAt(note.get(), text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (more < 0) return std::nullopt;
        // A read of zero bytes is the end of the file; the note is then shorter than the buffer.
        if (more == 0) break;
        got += static_cast<std::size_t>(more);
    }
    if (got > NoteMost) return std::nullopt;
    text.resize(got);
    return parseNote(text);
}

enum class Holds { OldText, NewText, PiecesOfBoth, SomethingElse };

// What the file holds beside the two texts, read a block at a time: never more in memory than a
// block of each, whatever sizes anyone wrote anywhere.
Holds compareTexts(int file, off_t fileSize, int oldText, off_t oldSize, int newText, off_t newSize) {
    // Each flag can become true only when the sizes allow it. For a file of 10 bytes, an old text
    // of 12 and a new text of 8: isOld and isNew start false, and pieces starts true. pieces
    // requires each byte to equal the byte at the same offset in one of the two texts, so a file
    // longer than both texts can never qualify.
    bool isOld = fileSize == oldSize, isNew = fileSize == newSize, pieces = fileSize <= std::max(oldSize, newSize);
    const std::unique_ptr<char[]> blocks(new char[3 * CompareBlock]);
    char* const now = blocks.get();
    char* const before = now + CompareBlock;
    char* const after = before + CompareBlock;
    // Reads the bytes from `at` to `end`: a text's part of the block, which may be none of it.
    const auto readBlock = [](int descriptor, char* into, off_t at, off_t end) -> bool {
        // Returns true at once when `at` equals `end`, that is, when the text ends before this
        // block. A read of zero or less (a text shorter than its stat said, or an error) makes the
        // whole comparison SomethingElse.
        for (off_t done = at; done < end;) {
            const ssize_t got = readAt(descriptor, into + (done - at), static_cast<std::size_t>(end - done), done);
            if (got <= 0) return false;
            done += got;
        }
        return true;
    };
    // The loop stops early once every flag is false, because no later block can make one true
    // again.
    for (off_t at = 0; at < fileSize && (isOld || isNew || pieces); at += CompareBlock) {
        const off_t end = std::min<off_t>(fileSize, at + CompareBlock);
        // The part of each text that falls inside this block. At 65536 with the block ending at
        // 100000, an old size of 70000 gives oldEnd 70000, and 4464 bytes are read. An old size of
        // 50000 gives 65536, and nothing is read.
        const off_t oldEnd = std::clamp<off_t>(oldSize, at, end), newEnd = std::clamp<off_t>(newSize, at, end);
        if (!readBlock(file, now, at, end) || !readBlock(oldText, before, at, oldEnd) ||
            !readBlock(newText, after, at, newEnd))
            return Holds::SomethingElse;
        for (off_t i = 0; i < end - at; ++i) {
            // The offset test keeps the comparison away from the bytes of `before` past the old
            // text's end, which this block did not read.
            const bool fromOld = at + i < oldSize && now[i] == before[i];
            const bool fromNew = at + i < newSize && now[i] == after[i];
            isOld = isOld && fromOld;
            isNew = isNew && fromNew;
            pieces = pieces && (fromOld || fromNew);
        }
    }
    // When both texts are the same and the file holds them, OldText wins; either answer leads to
    // removal.
    return isOld ? Holds::OldText : isNew ? Holds::NewText : pieces ? Holds::PiecesOfBoth : Holds::SomethingElse;
}

// Gives `from` the name `to` in the folder, where no file has it yet; the path it has afterwards.
std::string renameForUser(int folder, const std::string& folderPath, const std::string& from, const std::string& to) {
    // linkat fails when `to` already exists, so a text kept earlier is never overwritten, whereas
    // renameat would replace it. The old name is removed only after the link succeeds.
    const bool moved = ::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0;
    if (moved) ::unlinkat(folder, from.c_str(), 0);
    // When the link fails, the path returned is the file's unchanged name.
    return folderPath + '/' + (moved ? to : from);
}

// A copy is renamed only when it opens as this user's regular file; otherwise its field stays
// empty.
KeptTexts keepTextsIn(int folder, const std::string& folderPath, const std::string& id) {
    KeptTexts kept;
    if (openOwn(folder, rewriteFileName(id, OldTextSuffix)))
        kept.oldText = renameForUser(folder, folderPath, rewriteFileName(id, OldTextSuffix), keptName(OldKept, id));
    if (openOwn(folder, rewriteFileName(id, NewTextSuffix)))
        kept.newText = renameForUser(folder, folderPath, rewriteFileName(id, NewTextSuffix), keptName(NewKept, id));
    return kept;
}

// A note that is not trusted is renamed so that it is never read again; its texts are kept.
KeptTexts setAside(int folder, const std::string& folderPath, const std::string& id) {
    ::renameat(folder, rewriteFileName(id, NoteSuffix).c_str(), folder, rewriteFileName(id, SetAsideSuffix).c_str());
    // The texts are kept whatever the rename of the note did.
    return keepTextsIn(folder, folderPath, id);
}

// The note goes first. If the program stops before the copies are removed, the next start finds
// copies without a note and removes them there.
void removeRewrite(int folder, const std::string& id) {
    ::unlinkat(folder, rewriteFileName(id, NoteSuffix).c_str(), 0);
    // A copy is removed only when it opens as this user's regular file.
    for (const std::string_view suffix : {NewTextSuffix, OldTextSuffix})
        if (openOwn(folder, rewriteFileName(id, suffix))) ::unlinkat(folder, rewriteFileName(id, suffix).c_str(), 0);
}

// The file that the note names, when it is still that file.
Descriptor openNamedFile(const RewriteNote& note, off_t* size, std::int64_t* changedAt) {
    // Opened by the absolute name the note holds. O_NOFOLLOW refuses a link as its last part.
    Descriptor file(::open(note.file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat facts {};
    // identityOf compares device, inode and birth time with the note's. A file that was put in
    // place under the same name therefore fails, and so does one whose identity cannot be read.
    if (!file || ::fstat(file.get(), &facts) != 0 || !S_ISREG(facts.st_mode) || identityOf(file.get()) != note.identity)
        return Descriptor();
    *size = facts.st_size;
    *changedAt = facts.st_mtim.tv_sec;
    return file;
}

// The ids of the rewrites whose files are in the folder: "velnora-" and six letters or digits,
// then one of the suffixes.
std::map<std::string, bool> rewriteIds(int folder) {
    // The map merges the three files of an id into one entry and keeps the ids in order. `|=`
    // makes the flag true when any of the files is the note.
    std::map<std::string, bool> ids;  // id, and whether it has a note
    // closedir closes the descriptor it was given, so it gets a duplicate and the caller's folder
    // stays open.
    DIR* listing = ::fdopendir(::dup(folder));
    if (!listing) return ids;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        // The name must be longer than the prefix and the id, so that a suffix is left to check.
        if (!name.starts_with(RewritePrefix) || name.size() <= RewritePrefix.size() + IdLength) continue;
        const std::string_view suffix = name.substr(RewritePrefix.size() + IdLength);
        if (suffix != OldTextSuffix && suffix != NewTextSuffix && suffix != NoteSuffix) continue;
        ids[std::string(name.substr(RewritePrefix.size(), IdLength))] |= suffix == NoteSuffix;
    }
    ::closedir(listing);
    return ids;
}

// The folder is opened without being made, so a missing or unusable folder is simply skipped.
void lookIn(const std::string& folderPath, std::vector<InterruptedRewrite>& found) {
    const Descriptor folder = openKeepingFolder(folderPath, false);
    if (!folder) return;
    for (const auto& [id, noted] : rewriteIds(folder.get())) {
        off_t oldSize = 0, newSize = 0;
        // Shared so that the descriptor, and the flock held through it, can move into the report
        // and stay open as long as any copy of the report does.
        auto oldText = std::make_shared<Descriptor>(openOwn(folder.get(), rewriteFileName(id, OldTextSuffix), &oldSize));
        // LOCK_NB fails at once when a rewrite that is still running holds the old text locked;
        // its files are then left as they are.
        if (*oldText && ::flock(oldText->get(), LOCK_EX | LOCK_NB) != 0) continue;  // a running rewrite's
        // With no note, only a rewrite that was not begun or had ended can have left these files.
        if (!noted) {
            removeRewrite(folder.get(), id);  // not begun, or ended: the file holds one text whole
            continue;
        }
        const Descriptor newText = openOwn(folder.get(), rewriteFileName(id, NewTextSuffix), &newSize);
        const std::optional<RewriteNote> note = readNote(folder.get(), id);
        // The sizes in the note must match the copies exactly; anything else is set aside, not
        // compared.
        if (!note || !*oldText || !newText || note->oldSize != static_cast<std::uint64_t>(oldSize) ||
            note->newSize != static_cast<std::uint64_t>(newSize)) {
            setAside(folder.get(), folderPath, id);
            continue;
        }
        InterruptedRewrite rewrite;
        rewrite.file = note->file;
        rewrite.folder = folderPath;
        rewrite.id = id;
        rewrite.identity = note->identity;
        off_t fileSize = 0;
        const Descriptor file = openNamedFile(*note, &fileSize, &rewrite.changedAt);
        // The file is reported with the places its texts were moved to, and without a lock, since
        // its copies have been renamed.
        if (!file) {
            rewrite.state = InterruptedRewrite::State::NotTheSameFile;
            rewrite.kept = setAside(folder.get(), folderPath, id);
            found.push_back(std::move(rewrite));
            continue;
        }
        switch (compareTexts(file.get(), fileSize, oldText->get(), oldSize, newText.get(), newSize)) {
        case Holds::OldText:
        case Holds::NewText:
            // The file holds a whole text: the rewrite either had not touched it yet or had
            // finished, so only its leftovers go.
            removeRewrite(folder.get(), id);
            continue;
        case Holds::PiecesOfBoth:
            rewrite.state = InterruptedRewrite::State::Interrupted;
            break;
        case Holds::SomethingElse:
            rewrite.state = InterruptedRewrite::State::ChangedSince;
            break;
        }
        // Only Interrupted and ChangedSince reports hold the lock, which keeps their old text from
        // being offered by another start.
        rewrite.lock = oldText;
        found.push_back(std::move(rewrite));
    }
}

// Keeps what the file holds now as "texto-reemplazado-ID.txt"; its name in the folder, or nothing
// with errno set.
std::optional<std::string> keepReplacedText(int folder, int file, off_t size, const std::string& id) {
    // The copy is synced before it gets a name, so the name never stands for a partial copy.
    // Publishing without replace fails with EEXIST rather than overwrite an earlier text kept for
    // this id.
    std::optional<NewFile> copy = NewFile::make(folder, 0600);
    const std::string name = keptName(ReplacedKept, id);
    if (!copy || !copyBytes(file, copy->descriptor(), size) || ::fsync(copy->descriptor()) != 0 ||
        !copy->publish(name, false))
        return std::nullopt;
    return name;
}

}  // namespace

// Looks in the folders in the order given and appends each folder's findings after those of the
// folders before it.
std::vector<InterruptedRewrite> interruptedRewrites(const std::vector<std::string>& folders) {
    std::vector<InterruptedRewrite> found;
    for (const std::string& folder : folders) lookIn(folder, found);
    return found;
}

// Keeps the file's current text, rewrites the old text into the file, then keeps the new text
// under its own name and removes the rest.
std::variant<Restored, std::string> restoreOldText(const InterruptedRewrite& rewrite, const Keeping& keeping) {
    const Descriptor folder = openKeepingFolder(rewrite.folder, false);
    if (!folder) return systemReason(errno);
    off_t size = 0, oldSize = 0;
    std::int64_t changedAt = 0;
    // openNamedFile reads only the identity and the name from the note, so the sizes are left as
    // zero.
    const Descriptor file = openNamedFile({rewrite.identity, 0, 0, rewrite.file}, &size, &changedAt);
    if (!file) return std::string("el archivo ya no es el que se estaba guardando");
    const Descriptor oldText = openOwn(folder.get(), rewriteFileName(rewrite.id, OldTextSuffix), &oldSize);
    if (!oldText) return systemReason(errno);
    // The current text is saved before anything changes, so a failed restore loses nothing.
    const std::optional<std::string> replaced = keepReplacedText(folder.get(), file.get(), size, rewrite.id);
    if (!replaced) return "no se pudo guardar aparte el texto que tiene ahora (" + systemReason(errno) + ")";

    InPlaceRewrite back;
    // Each step runs only when every step before it succeeded, and `failure` holds the first
    // reason.
    std::optional<std::string> failure = back.open(rewrite.file, keeping);
    if (!failure && !copyBytes(oldText.get(), back.newText(), oldSize)) failure = systemReason(errno);
    if (!failure) failure = back.finish();
    if (failure) {
        ::unlinkat(folder.get(), replaced->c_str(), 0);
        return *failure;
    }
    // The file has its old text again; the text that was being saved is kept for the user.
    const std::string newText = renameForUser(folder.get(), rewrite.folder, rewriteFileName(rewrite.id, NewTextSuffix),
                                              keptName(NewKept, rewrite.id));
    // The new text has already been given its kept name, so what this removes is the note and the
    // old text.
    removeRewrite(folder.get(), rewrite.id);
    return Restored{rewrite.folder + '/' + *replaced, newText};
}

// The note is removed before the texts are renamed, so a later start does not report this id
// again.
KeptTexts keepTexts(const InterruptedRewrite& rewrite) {
    const Descriptor folder = openKeepingFolder(rewrite.folder, false);
    if (!folder) return {};
    ::unlinkat(folder.get(), rewriteFileName(rewrite.id, NoteSuffix).c_str(), 0);
    return keepTextsIn(folder.get(), rewrite.folder, rewrite.id);
}

}  // namespace files
