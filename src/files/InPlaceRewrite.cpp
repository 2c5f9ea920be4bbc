#include "files/InPlaceRewrite.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileKinds.h"
#include "files/KeepingFolders.h"
#include "files/NewFile.h"
#include "files/RewriteNote.h"
#include "files/SystemReasons.h"
#include "files/WriteAll.h"

namespace files {
namespace {

constexpr mode_t OwnerOnly = 0600;
constexpr int IdTries = 100;


}  // namespace

std::string noCopyMessage(const std::string& reason) {
    return "no se pudo guardar una copia del texto anterior del archivo mientras se reescribe (" + reason + ")";
}

InPlaceRewrite::InPlaceRewrite() = default;
InPlaceRewrite::~InPlaceRewrite() = default;

int InPlaceRewrite::newText() const { return newText_->descriptor(); }

void InPlaceRewrite::step(RewriteStep done) const {
    if (keeping_.afterStep) keeping_.afterStep(done);
}

std::optional<std::string> InPlaceRewrite::open(const std::string& name, const Keeping& keeping) {
    name_ = name;
    keeping_ = keeping;
    // Without waiting: what stands at the name may have become a FIFO since it was looked at.
    file_ = Descriptor(::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file_) return systemReason(errno);
    struct stat facts {};
    if (::fstat(file_.get(), &facts) != 0) return systemReason(errno);
    if (const std::string_view kind = notARegularFile(facts.st_mode); !kind.empty()) return std::string(kind);
    std::string reason = "no hay carpeta para ella";
    for (const std::string& path : keeping.folders) {
        Descriptor folder = openKeepingFolder(path);
        std::optional<NewFile> place = folder ? NewFile::make(folder.get(), OwnerOnly) : std::nullopt;
        if (!place) {
            reason = errno == EPERM ? "la carpeta " + path + " no es solo de este usuario" : systemReason(errno);
            continue;
        }
        folder_ = std::move(folder);
        newText_ = std::make_unique<NewFile>(std::move(*place));
        return std::nullopt;
    }
    return noCopyMessage(reason);
}

// The old text in a file of the keeping folder, locked for as long as this rewrite lives: a copy
// that can be locked belongs to no running rewrite.
bool InPlaceRewrite::keepOldText(off_t oldSize) {
    std::optional<NewFile> copy = NewFile::make(folder_.get(), OwnerOnly);
    if (!copy || ::flock(copy->descriptor(), LOCK_EX | LOCK_NB) != 0) return false;
    if (!copyBytes(file_.get(), copy->descriptor(), oldSize) || ::fsync(copy->descriptor()) != 0) return false;
    oldText_ = std::make_unique<NewFile>(std::move(*copy));
    return true;
}

// Names the copies with an id that no earlier rewrite left in the folder; the old text first, so
// that its lock covers the new text's name from the moment it has one.
bool InPlaceRewrite::publishWithNewId() {
    for (int tries = 0; tries < IdTries; ++tries) {
        id_ = randomLetters(6);
        if (!oldText_->publish(rewriteFileName(id_, OldTextSuffix), false)) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (::fsync(newText_->descriptor()) != 0 || !newText_->publish(rewriteFileName(id_, NewTextSuffix), false)) {
            const int error = errno;
            ::unlinkat(folder_.get(), rewriteFileName(id_, OldTextSuffix).c_str(), 0);
            errno = error;
            return false;
        }
        return true;
    }
    return false;
}

bool InPlaceRewrite::writeNote(off_t oldSize, off_t newSize) {
    const std::optional<FileIdentity> identity = identityOf(file_.get());
    if (!identity) return false;
    const std::string text = noteText(
        {*identity, static_cast<std::uint64_t>(oldSize), static_cast<std::uint64_t>(newSize), name_});
    std::optional<NewFile> note = NewFile::make(folder_.get(), OwnerOnly);
    return note && writeAll(note->descriptor(), text) && ::fsync(note->descriptor()) == 0 &&
           note->publish(rewriteFileName(id_, NoteSuffix), false) && ::fsync(folder_.get()) == 0;
}

void InPlaceRewrite::removeAll() {
    ::unlinkat(folder_.get(), rewriteFileName(id_, NoteSuffix).c_str(), 0);
    step(RewriteStep::NoteRemoved);
    ::unlinkat(folder_.get(), rewriteFileName(id_, NewTextSuffix).c_str(), 0);
    ::unlinkat(folder_.get(), rewriteFileName(id_, OldTextSuffix).c_str(), 0);
}

std::optional<std::string> InPlaceRewrite::finish() {
    struct stat oldFacts {}, newFacts {};
    if (::fstat(file_.get(), &oldFacts) != 0 || ::fstat(newText_->descriptor(), &newFacts) != 0)
        return systemReason(errno);
    const off_t oldSize = oldFacts.st_size, newSize = newFacts.st_size;
    if (!keepOldText(oldSize) || !publishWithNewId()) return noCopyMessage(systemReason(errno));
    step(RewriteStep::CopyKept);
    if (!writeNote(oldSize, newSize)) {
        const std::string reason = systemReason(errno);
        removeAll();
        return noCopyMessage(reason);
    }
    step(RewriteStep::NoteWritten);

    bool written = copyBytes(newText_->descriptor(), file_.get(), newSize);
    if (written) step(RewriteStep::NewBytesWritten);
    written = written && ::ftruncate(file_.get(), newSize) == 0;
    if (written) step(RewriteStep::Truncated);
    written = written && ::fsync(file_.get()) == 0;
    if (written) {
        step(RewriteStep::Synced);
        removeAll();
        return std::nullopt;
    }
    const std::string failure = systemReason(errno);
    // The old bytes fit where they were; once they are back, the copies are no longer needed. If
    // even that fails, they stay for the next start to offer.
    if (copyBytes(oldText_->descriptor(), file_.get(), oldSize) && ::ftruncate(file_.get(), oldSize) == 0 &&
        ::fsync(file_.get()) == 0)
        removeAll();
    return failure;
}

}  // namespace files
