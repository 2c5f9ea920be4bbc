/*
 * Makes a file in an open folder that receives its final name only once it is published. When
 * /proc is reachable, make first tries an unnamed O_TMPFILE file; otherwise it creates a hidden
 * random name with O_EXCL and registers it with RemovalOnSignal. publish either links the file to
 * its name or renames it over an existing name. The destructor unlinks a hidden name still held,
 * so an unpublished file is removed.
 */
#include "files/NewFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/random.h>
#include <unistd.h>
#include <utility>

#include "files/RemovalOnSignal.h"

namespace files {
namespace {

constexpr std::string_view HiddenPrefix = ".velnora-";
// How many hidden names are tried when each one tried is taken.
constexpr int NameTries = 100;

// A hidden name: ".velnora-" and six random letters or digits.
std::string randomHiddenName() { return std::string(HiddenPrefix) + randomLetters(6); }

// Unnamed files are published through /proc (linkat of /proc/self/fd/N); without /proc mounted they
// could never get a name.
bool unnamedFilesPublishable() {
    // Checked once for the whole run.
    static const bool publishable = ::access("/proc/self/fd", X_OK) == 0;
    return publishable;
}

// The errors by which a file system says that it has no unnamed files.
bool noUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

std::string procName(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

}  // namespace

std::string randomLetters(std::size_t count) {
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string random(count, '\0');
    for (std::size_t got = 0; got < count;) {
        // getrandom may return fewer bytes than asked, or -1 when it is interrupted; the loop asks
        // again until every byte is filled.
        const ssize_t more = ::getrandom(random.data() + got, count - got, 0);
        if (more > 0) got += static_cast<std::size_t>(more);
    }
    // Each random byte is mapped to one of 62 characters: a byte of 200 gives 200 % 62 = 14, which
    // is 'o'.
    for (char& c : random) c = Letters[static_cast<unsigned char>(c) % Letters.size()];
    return random;
}

NewFile::NewFile(int folder, Descriptor descriptor, std::string hiddenName)
    : folder_(folder), descriptor_(std::move(descriptor)), hiddenName_(std::move(hiddenName)) {
    if (!hiddenName_.empty()) removal_ = std::make_unique<RemovalOnSignal>(folder_, hiddenName_);
}

NewFile::NewFile(NewFile&& other) noexcept
    : folder_(other.folder_),
      descriptor_(std::move(other.descriptor_)),
      hiddenName_(std::exchange(other.hiddenName_, {})),
      removal_(std::move(other.removal_)) {}

NewFile::~NewFile() {
    if (!hiddenName_.empty()) ::unlinkat(folder_, hiddenName_.c_str(), 0);
}

std::optional<NewFile> NewFile::make(int folder, mode_t mode) {
    if (unnamedFilesPublishable()) {
        // O_TMPFILE makes a file with no name in the folder; the descriptor is its only reference.
        Descriptor unnamed(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (unnamed) return NewFile(folder, std::move(unnamed), {});
        // Any error other than the file system having no unnamed files means the folder takes no
        // new file, and there is no fallback.
        if (!noUnnamedFiles(errno)) return std::nullopt;
    }
    for (int tries = 0; tries < NameTries; ++tries) {
        std::string name = randomHiddenName();
        Descriptor named(::openat(folder, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, mode));
        if (named) return NewFile(folder, std::move(named), std::move(name));
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;  // errno: EEXIST
}

bool NewFile::linkTo(const std::string& name) {
    // AT_SYMLINK_FOLLOW makes linkat follow the /proc entry to the open file itself.
    if (hiddenName_.empty()) return ::linkat(AT_FDCWD, procName(descriptor()).c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    return ::linkat(folder_, hiddenName_.c_str(), folder_, name.c_str(), 0) == 0;
}

bool NewFile::publish(const std::string& name, bool replace) {
    if (!replace) {
        if (!linkTo(name)) return false;
    } else if (!hiddenName_.empty()) {
        if (::renameat(folder_, hiddenName_.c_str(), folder_, name.c_str()) != 0) return false;
    } else {
        // An unnamed file cannot replace a name in one step: it gets a hidden name first, removed
        // again should the program be stopped before the rename.
        for (int tries = 0;; ++tries) {
            std::string hidden = randomHiddenName();
            if (linkTo(hidden)) {
                hiddenName_ = std::move(hidden);
                removal_ = std::make_unique<RemovalOnSignal>(folder_, hiddenName_);
                break;
            }
            // The loop gives up on an error other than EEXIST, or after NameTries + 1 names have
            // been tried.
            if (errno != EEXIST || tries == NameTries) return false;
        }
        if (::renameat(folder_, hiddenName_.c_str(), folder_, name.c_str()) != 0) return false;
    }
    // Without replace the file now has both names, so the hidden one is removed; a rename leaves
    // only the final name.
    if (!hiddenName_.empty() && !replace) ::unlinkat(folder_, hiddenName_.c_str(), 0);
    hiddenName_.clear();
    removal_.reset();
    return true;
}

}  // namespace files
