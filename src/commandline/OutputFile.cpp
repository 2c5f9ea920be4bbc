#include "commandline/OutputFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/limits.h>
#include <optional>
#include <signal.h>
#include <stdlib.h>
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

    std::string temporary = folderOf(target_) + "/.velnora-XXXXXX";
    descriptor_ = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor_ < 0) return systemReason(errno);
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
    std::string failure;
    if (::fsync(descriptor_) != 0) failure = systemReason(errno);
    if (::close(descriptor_) != 0 && failure.empty()) failure = systemReason(errno);
    descriptor_ = -1;
    if (failure.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) failure = systemReason(errno);
    if (!failure.empty()) return failure;
    temporary_.clear();
    forgetOnInterrupt();
    return {};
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
