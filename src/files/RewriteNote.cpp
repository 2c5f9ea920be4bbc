/*
 * Writes and reads the note of an in-place rewrite. The note is a heading line, then device,
 * inode, birth seconds, birth nanoseconds, old size and new size separated by spaces, then the
 * file's absolute name. parseNote accepts what noteText writes for any name that starts with '/'
 * and has no NUL. identityOf takes the identity from statx on the open descriptor.
 */
#include "files/RewriteNote.h"

#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

namespace files {
namespace {

constexpr std::string_view Heading = "velnora-anterior 2\n";

// Reads the next number of `text` followed by `separator`; false when there is none.
template <typename Number>
bool take(std::string_view& text, Number& value, char separator) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must be followed at once by `separator`. A missing number, one that overflows, or
    // any other character there is refused.
    if (error != std::errc() || end == text.data() + text.size() || *end != separator) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

}  // namespace

std::optional<FileIdentity> identityOf(int descriptor) {
    struct statx facts {};
    if (::statx(descriptor, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &facts) != 0) return std::nullopt;
    FileIdentity identity;
    // Major and minor are packed into one number: major 8 and minor 1 give (8 << 32) | 1.
    identity.device = (std::uint64_t(facts.stx_dev_major) << 32) | facts.stx_dev_minor;
    identity.inode = facts.stx_ino;
    // Without a birth time from the file system, both birth fields keep their defaults.
    if (facts.stx_mask & STATX_BTIME) {
        identity.bornSeconds = facts.stx_btime.tv_sec;
        identity.bornNanoseconds = facts.stx_btime.tv_nsec;
    }
    return identity;
}

std::string noteText(const RewriteNote& note) {
    std::string text(Heading);
    for (const std::uint64_t number :
         {note.identity.device, note.identity.inode, static_cast<std::uint64_t>(note.identity.bornSeconds),
          std::uint64_t(note.identity.bornNanoseconds), note.oldSize, note.newSize})
        text.append(std::to_string(number)).append(1, ' ');
    // The space after the last number becomes the line's end, so the name starts on the next line.
    text.back() = '\n';
    return text.append(note.file);
}

std::optional<RewriteNote> parseNote(std::string_view text) {
    if (!text.starts_with(Heading)) return std::nullopt;
    text.remove_prefix(Heading.size());
    RewriteNote note;
    std::uint64_t born = 0;
    if (!take(text, note.identity.device, ' ') || !take(text, note.identity.inode, ' ') || !take(text, born, ' ') ||
        !take(text, note.identity.bornNanoseconds, ' ') || !take(text, note.oldSize, ' ') ||
        !take(text, note.newSize, '\n'))
        return std::nullopt;
    // Birth seconds are written as an unsigned number, so they are read back unsigned and
    // converted back to signed.
    note.identity.bornSeconds = static_cast<std::int64_t>(born);
    if (!text.starts_with('/') || text.find('\0') != std::string_view::npos) return std::nullopt;
    note.file = text;
    return note;
}

}  // namespace files
