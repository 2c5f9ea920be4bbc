/*
 * Rewrites an existing file through its own descriptor while a copy of its old bytes and a note
 * about the rewrite sit in a keeping folder. rewriteInPlace opens the file and passes it to
 * rewriteOpen, which reads the old bytes and has KeptCopy write the locked copy and then the note.
 * It then writes the new bytes, truncates and syncs, and finally removes the note and then the
 * copy. If a step fails, the old bytes are written back. A note holds a heading line, a line with
 * the old size, the new size and the fingerprint, and then the file's absolute name.
 * interruptedRewrites reads each unlocked copy's note and compares the file with it;
 * restoreOldText and keepCopyOnly act on what it reports.
 */
#include "textfiles/InPlaceRewrite.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "textfiles/PaneRules.h"

namespace textfiles {
namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

constexpr std::string_view Prefix = "velnora-";
constexpr std::string_view CopySuffix = ".anterior";
constexpr std::string_view NoteSuffix = ".nota";
constexpr std::string_view NoteHeading = "velnora-anterior 1\n";

// Old files larger than this are not rewritten in place: their bytes are kept in memory meanwhile.
constexpr off_t InPlaceLimit = 64 * 1024 * 1024;

// A fingerprint of a text, to tell the new text from any other (FNV-1a).
std::uint64_t fingerprint(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    // Each byte is XORed in before the multiply, as FNV-1a does. The unsigned char cast stops
    // bytes above 0x7F from sign-extending into the hash.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

// Writes every byte at `offset`; false with errno set when the system refuses.
bool writeAllAt(int descriptor, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
        // A call cut short by a signal is simply retried.
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin forever.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// Reads at most `most` bytes from the start; nothing when the system refuses.
std::optional<std::string> readAtMost(int descriptor, std::size_t most) {
    std::string bytes(most, '\0');
    std::size_t got = 0;
    while (got < most) {
        // pread takes the offset explicitly, so the descriptor's own position is neither used nor
        // moved.
        const ssize_t read = ::pread(descriptor, bytes.data() + got, most - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        // A file shorter than `most` ends the loop early, and the buffer is then cut to the bytes
        // actually read.
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> readFile(const std::string& name, std::size_t most) {
    // O_NONBLOCK keeps a FIFO named in a note from holding up the scan.
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> bytes = readAtMost(descriptor, most);
    ::close(descriptor);
    return bytes;
}

// Syncing the folder makes the note's rename durable, not just the note's bytes.
bool syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

// The note records this name, so a later start from another working directory still finds the
// file. If getcwd fails, the name is kept as given.
QByteArray absoluteName(const QByteArray& name) {
    if (name.startsWith('/')) return name;
    char* here = ::getcwd(nullptr, 0);
    if (!here) return name;
    QByteArray absolute = QByteArray(here) + '/' + name;
    std::free(here);
    return absolute;
}

// What a note says: the sizes of the old and the new text, the new one's fingerprint, the file.
struct Note {
    std::size_t oldSize = 0;
    std::size_t newSize = 0;
    std::uint64_t newPrint = 0;
    QByteArray file;
};

std::string noteText(const Note& note) {
    char sizes[80];
    // For example, old size 5 and new size 7 give "5 7 " followed by the fingerprint as sixteen
    // zero-padded hex digits and a newline.
    std::snprintf(sizes, sizeof sizes, "%zu %zu %016llx\n", note.oldSize, note.newSize,
                  static_cast<unsigned long long>(note.newPrint));
    return std::string(NoteHeading) + sizes + note.file.toStdString();
}

std::optional<Note> readNote(const std::string& name) {
    const std::optional<std::string> text = readFile(name, 64 * 1024);
    if (!text || !std::string_view(*text).starts_with(NoteHeading)) return std::nullopt;
    const std::size_t sizesEnd = text->find('\n', NoteHeading.size());
    if (sizesEnd == std::string::npos) return std::nullopt;
    Note note;
    unsigned long long print = 0;
    if (std::sscanf(text->c_str() + NoteHeading.size(), "%zu %zu %llx", &note.oldSize, &note.newSize, &print) != 3)
        return std::nullopt;
    note.newPrint = print;
    // The name is everything after the sizes line, up to the 64 KiB read limit, with no
    // terminator. A newline inside a name therefore survives, and an empty name makes the note
    // invalid.
    note.file = QByteArray::fromStdString(text->substr(sizesEnd + 1));
    if (note.file.isEmpty()) return std::nullopt;
    return note;
}

// A copy of the old bytes, locked while the rewrite runs, and the note that tells what it is for.
class KeptCopy {
public:
    ~KeptCopy() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    // Keeps `old` in the first folder that takes it; returns why none did.
    std::optional<QString> keep(const Keeping& keeping, std::string_view old, const Note& note) {
        // This reason is reported when `keeping.folders` is empty.
        QString reason = QStringLiteral("no hay carpeta para ella");
        for (const std::string& folder : keeping.folders) {
            QDir().mkpath(QString::fromStdString(folder));
            ::chmod(folder.c_str(), 0700);
            if (const std::optional<QString> failure = keepIn(folder, old, note, keeping.afterStep)) {
                reason = *failure;
                continue;
            }
            return std::nullopt;
        }
        return QStringLiteral("no se pudo guardar una copia del texto anterior del archivo mientras se reescribe (%1)")
            .arg(reason);
    }

    // Removes the note, then the copy: the rewrite is over.
    void remove(const std::function<void(RewriteStep)>& afterStep) {
        ::unlink(note_.c_str());
        // The note goes first. A kill between the two unlinks leaves a copy with no readable note,
        // which interruptedRewrites deletes.
        if (afterStep) afterStep(RewriteStep::NoteRemoved);
        ::unlink(copy_.c_str());
    }

private:
    std::optional<QString> keepIn(const std::string& folder, std::string_view old, const Note& note,
                                  const std::function<void(RewriteStep)>& afterStep) {
        std::string copy = folder + '/' + std::string(Prefix) + "XXXXXX" + std::string(CopySuffix);
        // mkostemps fills in the six X's and leaves the suffix untouched, so the name ends in
        // ".anterior".
        const int descriptor = ::mkostemps(copy.data(), static_cast<int>(CopySuffix.size()), O_CLOEXEC);
        if (descriptor < 0) return systemReason(errno);
        ::flock(descriptor, LOCK_EX | LOCK_NB);  // held until the rewrite is over: see the header
        // The note shares the copy's random part: "velnora-ab12cd.anterior" pairs with
        // "velnora-ab12cd.nota".
        const std::string noteName = copy.substr(0, copy.size() - CopySuffix.size()) + std::string(NoteSuffix);
        const std::string unfinishedNote = noteName + '~';
        const bool copied = writeAllAt(descriptor, old, 0) && ::fsync(descriptor) == 0;
        if (copied && afterStep) afterStep(RewriteStep::CopyKept);
        const int noteFile =
            copied ? ::open(unfinishedNote.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600) : -1;
        const bool kept = copied && noteFile >= 0 && writeAllAt(noteFile, noteText(note), 0) && ::fsync(noteFile) == 0 &&
                          ::rename(unfinishedNote.c_str(), noteName.c_str()) == 0 && syncFolder(folder);
        // errno is saved before close and unlink can overwrite it.
        const int error = errno;
        if (noteFile >= 0) ::close(noteFile);
        // On any failure, the copy and both note names are removed, so this folder leaves nothing
        // for a later scan.
        if (!kept) {
            ::unlink(unfinishedNote.c_str());
            ::unlink(noteName.c_str());
            ::unlink(copy.c_str());
            ::close(descriptor);
            return systemReason(error);
        }
        // The descriptor stays open until the destructor, and that keeps the flock held for the
        // whole rewrite.
        descriptor_ = descriptor;
        copy_ = copy;
        note_ = noteName;
        return std::nullopt;
    }

    int descriptor_ = -1;
    std::string copy_;
    std::string note_;
};

std::optional<QString> rewriteOpen(int descriptor, const QByteArray& name, const std::string& bytes, off_t oldSize,
                                   const Keeping& keeping) {
    // If the file is shorter than `oldSize`, the note records the size actually read.
    const std::optional<std::string> old = readAtMost(descriptor, static_cast<std::size_t>(oldSize));
    if (!old) return systemReason(errno);
    KeptCopy copy;
    if (const auto failure = copy.keep(keeping, *old, {old->size(), bytes.size(), fingerprint(bytes), name}))
        return failure;
    const auto step = [&keeping](RewriteStep done) {
        if (keeping.afterStep) keeping.afterStep(done);
    };
    // NoteWritten is reported here, after keep has renamed and synced the note.
    step(RewriteStep::NoteWritten);
    bool written = writeAllAt(descriptor, bytes, 0);
    if (written) step(RewriteStep::NewBytesWritten);
    // Truncating after the write drops the old tail when the new text is shorter. For example, old
    // 100 bytes and new 60 bytes leaves 60.
    written = written && ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) == 0;
    if (written) step(RewriteStep::Truncated);
    written = written && ::fsync(descriptor) == 0;
    if (written) {
        step(RewriteStep::Synced);
        // Removal happens only after fsync, so the copy outlives every moment when the file is
        // partly new.
        copy.remove(keeping.afterStep);
        return std::nullopt;
    }
    const QString failure = systemReason(errno);
    // The old bytes fit where they were; once they are back, the copy is no longer needed. If even
    // that fails, the copy and its note stay for the next start to offer.
    if (writeAllAt(descriptor, *old, 0) && ::ftruncate(descriptor, static_cast<off_t>(old->size())) == 0 &&
        ::fsync(descriptor) == 0)
        copy.remove({});
    return failure;
}

// Whether the file `name` is `copy` (the same bytes).
bool sameBytes(const std::optional<std::string>& file, const std::optional<std::string>& copy) {
    return file && copy && *file == *copy;
}

}  // namespace

std::vector<std::string> keepingFolders() {
    std::vector<std::string> folders;
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // Only absolute values are used, as the XDG base directory rules require; a relative or unset
    // value falls back to HOME.
    if (state && state[0] == '/')
        folders.push_back(std::string(state) + "/velnora");
    else if (home && home[0] == '/')
        folders.push_back(std::string(home) + "/.local/state/velnora");
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
        folders.push_back(std::string(runtime) + "/velnora");
    return folders;
}

std::optional<QString> rewriteInPlace(const QByteArray& name, const std::string& bytes, off_t oldSize,
                                      const Keeping& keeping) {
    // The limit is checked before opening, because rewriteOpen holds all the old bytes in memory.
    if (oldSize > InPlaceLimit) return QStringLiteral("el archivo es demasiado grande para reescribirlo");
    // There is no O_CREAT or O_TRUNC: the file must already exist, and its bytes stay untouched
    // until the copy is kept.
    const int descriptor = ::open(name.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return systemReason(errno);
    std::optional<QString> failure = rewriteOpen(descriptor, absoluteName(name), bytes, oldSize, keeping);
    ::close(descriptor);
    return failure;
}

std::vector<InterruptedRewrite> interruptedRewrites(const std::vector<std::string>& folders) {
    std::vector<InterruptedRewrite> found;
    for (const std::string& folder : folders) {
        DIR* listing = ::opendir(folder.c_str());
        if (!listing) continue;
        std::vector<std::string> copies;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name(entry->d_name);
            // Names are collected first and acted on after closedir, so unlinking does not disturb
            // the directory listing.
            if (name.starts_with(Prefix) && name.ends_with(CopySuffix)) copies.emplace_back(name);
        }
        ::closedir(listing);
        for (const std::string& copyName : copies) {
            const std::string copy = folder + '/' + copyName;
            const std::string note = copy.substr(0, copy.size() - CopySuffix.size()) + std::string(NoteSuffix);
            // O_NOFOLLOW refuses a symlink that only looks like a copy.
            const int held = ::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (held < 0) continue;
            if (::flock(held, LOCK_EX | LOCK_NB) != 0) {  // a running save's
                ::close(held);
                continue;
            }
            const std::optional<Note> said = readNote(note);
            std::optional<std::string> old;
            std::optional<std::string> now;
            if (said) {
                // Reading one byte past the recorded size makes a copy that has grown fail the
                // size comparison.
                old = readAtMost(held, said->oldSize + 1);
                // Reading one byte past the larger size is enough to compare the file with both
                // the old and the new text.
                now = readFile(said->file.toStdString(), std::max(said->oldSize, said->newSize) + 1);
            }
            // The rewrite counts as finished when the file's size and fingerprint both match the
            // new text in the note.
            const bool finished = now && now->size() == said->newSize && fingerprint(*now) == said->newPrint;
            // For example, with old size 10 and new size 20, a file now holding 14 bytes is
            // neither finished nor equal to the copy, so it is reported. A file still holding the
            // 10 old bytes is cleaned up instead.
            if (said && old && old->size() == said->oldSize && !finished && !sameBytes(now, old)) {
                found.push_back({said->file, copy, note});
            } else {
                // No note (the rewrite had not begun, or had ended), or the file holds the old or the
                // new text whole: nothing is lost.
                ::unlink(note.c_str());
                ::unlink((note + '~').c_str());
                ::unlink(copy.c_str());
            }
            ::close(held);
        }
    }
    return found;
}

std::optional<QString> restoreOldText(const InterruptedRewrite& rewrite, const Keeping& keeping) {
    // The read limit is one past InPlaceLimit, so an oversized copy is passed on and
    // rewriteInPlace refuses it by size.
    const std::optional<std::string> old = readFile(rewrite.copy, static_cast<std::size_t>(InPlaceLimit) + 1);
    if (!old) return systemReason(errno);
    struct stat facts {};
    if (::stat(rewrite.file.constData(), &facts) != 0) return systemReason(errno);
    // A name that now points to a FIFO, device or folder is refused rather than opened for
    // writing.
    if (!S_ISREG(facts.st_mode)) return QString::fromUtf8(notARegularFile(facts.st_mode));
    // rewriteInPlace keeps a copy of its own first, so a kill during the restore is itself
    // recoverable.
    if (const auto failure = rewriteInPlace(rewrite.file, *old, facts.st_size, keeping)) return failure;
    ::unlink(rewrite.note.c_str());
    ::unlink(rewrite.copy.c_str());
    return std::nullopt;
}

std::string keepCopyOnly(const InterruptedRewrite& rewrite) {
    // "velnora-XXXXXX.anterior" becomes "texto-anterior-XXXXXX.txt", which no scan takes for its own.
    const std::size_t slash = rewrite.copy.rfind('/');
    // The six characters after the prefix are the mkostemps part, e.g. "velnora-ab12cd.anterior"
    // gives "ab12cd".
    const std::string id = rewrite.copy.substr(slash + 1 + Prefix.size(), 6);
    const std::string kept = rewrite.copy.substr(0, slash + 1) + "texto-anterior-" + id + ".txt";
    const bool moved = ::rename(rewrite.copy.c_str(), kept.c_str()) == 0;
    ::unlink(rewrite.note.c_str());
    // If the rename fails, the note is still removed and the copy's original name is returned.
    return moved ? kept : rewrite.copy;
}

}  // namespace textfiles
