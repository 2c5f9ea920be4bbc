#include "commandline/OutputFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/limits.h>
#include <optional>
#include <signal.h>
#include <stdlib.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

#include "textfiles/PaneRules.h"

namespace commandline {
namespace {

std::string systemReason(int error) { return std::strerror(error); }

// The temporary file to remove when the program is interrupted (Ctrl+C, a hang-up, a polite
// kill). Only one output exists at a time; the handler may only read this fixed buffer.
char pendingTemporary[PATH_MAX + 1] = {};

extern "C" void removeTemporaryAndStop(int signal) {
    if (pendingTemporary[0] != '\0') ::unlink(pendingTemporary);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void removeOnInterrupt(const std::string& temporary) {
    if (temporary.size() > PATH_MAX) return;
    std::memcpy(pendingTemporary, temporary.c_str(), temporary.size() + 1);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, removeTemporaryAndStop);
}

void forgetOnInterrupt() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, SIG_DFL);
    pendingTemporary[0] = '\0';
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::string_view TemporaryPrefix = ".velnora-";
constexpr std::size_t TemporaryRandomPart = 6;  // mkostemp's XXXXXX

// Removes the temporary files that earlier runs killed outright (kill -9, a power cut) left in the
// folder. A run holds an exclusive lock on its temporary file for as long as it lives, and the
// system drops a lock when its process ends however it ends: a file of ours that can be locked
// belongs to no living run, and is certainly stale. Files of other users are left alone.
void removeStaleTemporaries(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(TemporaryPrefix) || name.size() != TemporaryPrefix.size() + TemporaryRandomPart) continue;
        const int file = ::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) continue;
        struct stat facts {};
        if (::fstat(file, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_uid == ::geteuid() &&
            ::flock(file, LOCK_EX | LOCK_NB) == 0) {
            // Still the same file under that name (not one that a new run has just put there).
            struct stat named {};
            if (::fstatat(::dirfd(listing), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_dev == facts.st_dev && named.st_ino == facts.st_ino)
                ::unlinkat(::dirfd(listing), entry->d_name, 0);
        }
        ::close(file);
    }
    ::closedir(listing);
}

// The permissions a new file gets from this process.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::string name, ClosedStreams closed)
    : name_(std::move(name)), closed_(closed), target_(name_) {}

OutputFile::~OutputFile() { discard(); }

std::string OutputFile::open() {
    if (const std::optional<int> own = ownDescriptor(name_)) {
        descriptor_ = duplicateOwn(*own, closed_);
        return descriptor_ < 0 ? systemReason(errno) : std::string();
    }
    struct stat facts {};
    if (::lstat(name_.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode)) {
        char* resolved = ::realpath(name_.c_str(), nullptr);
        if (!resolved) return systemReason(errno);
        target_ = resolved;
        std::free(resolved);
    }
    const bool exists = ::stat(target_.c_str(), &facts) == 0;
    if (exists && S_ISDIR(facts.st_mode)) return std::string(textfiles::notARegularFile(facts.st_mode));
    if (exists && !S_ISREG(facts.st_mode)) {
        descriptor_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        return descriptor_ < 0 ? systemReason(errno) : std::string();
    }

    const std::string folder = folderOf(target_);
    removeStaleTemporaries(folder);
    std::string temporary = folder + '/' + std::string(TemporaryPrefix) + std::string(TemporaryRandomPart, 'X');
    descriptor_ = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor_ < 0) return systemReason(errno);
    // Held until the process ends: the mark of a living run (see removeStaleTemporaries).
    ::flock(descriptor_, LOCK_EX | LOCK_NB);
    temporary_ = temporary;
    removeOnInterrupt(temporary_);
    // The new file is the old one's: its mode, and its owner and group where the system allows.
    if (exists) {
        if ((facts.st_uid != ::geteuid() || facts.st_gid != ::getegid()) &&
            ::fchown(descriptor_, facts.st_uid, facts.st_gid) != 0) {
            // Not allowed: the file becomes this user's, as any new file would.
        }
        ::fchmod(descriptor_, facts.st_mode & 07777);
    } else {
        ::fchmod(descriptor_, newFileMode());
    }
    return {};
}

std::string OutputFile::commit() {
    if (temporary_.empty()) {
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        return closed != 0 ? systemReason(errno) : std::string();
    }
    // Renamed while still open, so that its lock marks it as a living run's until it is in place.
    std::string failure;
    if (::fsync(descriptor_) != 0) failure = systemReason(errno);
    if (failure.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) failure = systemReason(errno);
    if (failure.empty()) {
        temporary_.clear();
        forgetOnInterrupt();
    }
    if (::close(descriptor_) != 0 && failure.empty()) failure = systemReason(errno);
    descriptor_ = -1;
    return failure;
}

void OutputFile::discard() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (temporary_.empty()) return;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    forgetOnInterrupt();
}

}  // namespace commandline
