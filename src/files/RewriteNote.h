#pragma once
// What a rewrite in place leaves in its keeping folder while it runs, shared by the rewrite and by
// the next start's look for rewrites that a kill cut short.
//
// Each rewrite has an id of six letters or digits and three files in the folder:
//   velnora-ID.anterior  the file's old text, locked by the running rewrite;
//   velnora-ID.nuevo     the new text;
//   velnora-ID.nota      the note: which file is rewritten (its name, its device and inode and the
//                        moment it was made, so that no other file is ever taken for it) and the
//                        sizes of both texts.
// The note exists only while the file may hold neither text whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace files {

inline constexpr std::string_view RewritePrefix = "velnora-";
inline constexpr std::string_view OldTextSuffix = ".anterior";
inline constexpr std::string_view NewTextSuffix = ".nuevo";
inline constexpr std::string_view NoteSuffix = ".nota";
inline constexpr std::string_view SetAsideSuffix = ".nota-apartada";

inline std::string rewriteFileName(std::string_view id, std::string_view suffix) {
    return std::string(RewritePrefix).append(id).append(suffix);
}

// Which file a name stood for: another file at the same name, or a new file that took the inode of
// a removed one, is told apart.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t bornSeconds = 0;  // the file's creation time, where the file system keeps one (else 0)
    std::uint32_t bornNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of an open file; nothing, with errno set, when the system cannot tell.
std::optional<FileIdentity> identityOf(int descriptor);

struct RewriteNote {
    FileIdentity identity;
    std::uint64_t oldSize = 0;
    std::uint64_t newSize = 0;
    std::string file;  // the file's absolute name
};

std::string noteText(const RewriteNote& note);
// Nothing for a text that is not a whole note.
std::optional<RewriteNote> parseNote(std::string_view text);

// The longest note read: a name is at most a few kilobytes.
inline constexpr std::size_t NoteMost = 64 * 1024;

}  // namespace files
