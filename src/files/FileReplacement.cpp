#include "files/FileReplacement.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "files/FileKinds.h"
#include "files/NewFile.h"
#include "files/SystemReasons.h"
#include "files/WriteAll.h"

namespace files {
namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string absolute(const std::string& path) {
    if (path.starts_with('/')) return path;
    char* here = ::getcwd(nullptr, 0);
    if (!here) return path;
    std::string whole = std::string(here) + '/' + path;
    std::free(here);
    return whole;
}

// The failures by which a folder says that it takes no new file, or not one so large, while the
// file in it may still be written where it stands.
bool noPlaceBeside(int error) { return error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT; }

// The target's folder, where the new file is made and named: opened only to find names in, which
// a folder that the user may pass through but not list allows too.
Descriptor openFolder(const std::string& path) {
    return Descriptor(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

FileReplacement::FileReplacement(std::string name, Keeping keeping, Options options)
    : name_(std::move(name)), keeping_(std::move(keeping)), options_(options), target_(name_) {}

FileReplacement::~FileReplacement() = default;

int FileReplacement::descriptor() const {
    if (rewrite_) return rewrite_->newText();
    if (newFile_) return newFile_->descriptor();
    return direct_.get();
}

std::optional<std::string> FileReplacement::openInPlace() {
    rewrite_ = std::make_unique<InPlaceRewrite>();
    return rewrite_->open(absolute(target_), keeping_);
}

std::optional<std::string> FileReplacement::open() {
    struct stat facts {};
    if (::lstat(name_.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode)) {
        char* resolved = ::realpath(name_.c_str(), nullptr);
        if (!resolved) return systemReason(errno);
        target_ = resolved;
        std::free(resolved);
    }
    existed_ = ::stat(target_.c_str(), &facts) == 0;
    if (!existed_ && errno != ENOENT) return systemReason(errno);
    if (existed_) {
        if (const std::string_view kind = notARegularFile(facts.st_mode); !kind.empty()) {
            if (S_ISDIR(facts.st_mode) || !options_.writeDevices) return std::string(kind);
            direct_ = Descriptor(::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
            if (!direct_) return systemReason(errno);
            return std::nullopt;
        }
        // A file that its owner made read-only is not replaced behind their back.
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return systemReason(errno);
        const bool someoneElses = facts.st_uid != ::geteuid() && ::geteuid() != 0;
        if (options_.inPlace || facts.st_nlink > 1 || someoneElses) return openInPlace();
    }
    folder_ = openFolder(folderOf(target_));
    if (!folder_) return systemReason(errno);
    std::optional<NewFile> file = NewFile::make(folder_.get(), existed_ ? 0600 : 0666);
    if (!file) {
        const int error = errno;
        if (existed_ && noPlaceBeside(error)) return openInPlace();
        return systemReason(error);
    }
    newFile_ = std::make_unique<NewFile>(std::move(*file));
    if (existed_) {
        // The new file is the old one's: its owner and group where the system allows (root may give
        // them back; a member of the group may keep it), and its mode.
        if ((facts.st_uid != ::geteuid() || facts.st_gid != ::getegid()) &&
            ::fchown(newFile_->descriptor(), facts.st_uid, facts.st_gid) != 0 &&
            ::fchown(newFile_->descriptor(), static_cast<uid_t>(-1), facts.st_gid) != 0) {
            // Not allowed: the file becomes this user's, as any new file would.
        }
        ::fchmod(newFile_->descriptor(), facts.st_mode & 07777);
    }
    return std::nullopt;
}

std::optional<std::string> FileReplacement::commit() {
    if (rewrite_) return rewrite_->finish();
    if (!newFile_) {
        if (direct_.reset() != 0) return systemReason(errno);
        return std::nullopt;
    }
    const std::string base = baseOf(target_);
    // Its bytes and length on disk before it takes the name, so that the name never leads to a
    // text that is not whole.
    if (::fdatasync(newFile_->descriptor()) != 0) return systemReason(errno);
    const bool published = newFile_->publish(base, existed_) || (errno == EEXIST && newFile_->publish(base, true));
    if (!published) return systemReason(errno);
    if (newFile_->close() != 0) return systemReason(errno);
    return std::nullopt;
}

std::optional<std::string> replaceFile(const std::string& name, std::string_view bytes, const Keeping& keeping) {
    const auto attempt = [&](bool inPlace, bool* mayRetry) -> std::optional<std::string> {
        FileReplacement file(name, keeping, {.inPlace = inPlace});
        if (auto failure = file.open()) return failure;
        if (!writeAll(file.descriptor(), bytes)) {
            const int error = errno;
            *mayRetry = !file.inPlace() && file.existed() && (error == ENOSPC || error == EDQUOT);
            return systemReason(error);
        }
        return file.commit();
    };
    bool mayRetry = false;
    std::optional<std::string> failure = attempt(false, &mayRetry);
    if (failure && mayRetry && !attempt(true, &mayRetry)) return std::nullopt;
    return failure;
}

}  // namespace files
