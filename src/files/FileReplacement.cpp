#include "files/FileReplacement.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "files/Descriptor.h"
#include "files/FileKinds.h"
#include "files/InPlaceRewrite.h"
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

struct FileReplacement::Place {
    std::string target;  // the file that gets the bytes: the name, or where its link points
    Descriptor direct;   // a device or a pipe, written as it is
    Descriptor folder;   // the target's folder, where the new file is made
    std::unique_ptr<NewFile> newFile;
    std::unique_ptr<InPlaceRewrite> rewrite;

    std::optional<std::string> openInPlace(const Keeping& keeping) {
        rewrite = std::make_unique<InPlaceRewrite>();
        return rewrite->open(absolute(target), keeping);
    }
};

FileReplacement::FileReplacement(std::string name, Keeping keeping, Options options)
    : name_(std::move(name)), keeping_(std::move(keeping)), options_(options), place_(std::make_unique<Place>()) {
    place_->target = name_;
}

FileReplacement::~FileReplacement() = default;

bool FileReplacement::inPlace() const { return place_->rewrite != nullptr; }

int FileReplacement::descriptor() const {
    if (place_->rewrite) return place_->rewrite->newText();
    if (place_->newFile) return place_->newFile->descriptor();
    return place_->direct.get();
}

std::optional<std::string> FileReplacement::open() {
    Place& place = *place_;
    std::string& target = place.target;
    struct stat facts {};
    if (::lstat(name_.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode)) {
        char* resolved = ::realpath(name_.c_str(), nullptr);
        if (!resolved) return systemReason(errno);
        target = resolved;
        std::free(resolved);
    }
    existed_ = ::stat(target.c_str(), &facts) == 0;
    if (!existed_ && errno != ENOENT) return systemReason(errno);
    if (existed_) {
        if (const std::string_view kind = notARegularFile(facts.st_mode); !kind.empty()) {
            if (S_ISDIR(facts.st_mode) || !options_.writeDevices) return std::string(kind);
            place.direct = Descriptor(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
            if (!place.direct) return systemReason(errno);
            return std::nullopt;
        }
        // A file that its owner made read-only is not replaced behind their back.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return systemReason(errno);
        const bool someoneElses = facts.st_uid != ::geteuid() && ::geteuid() != 0;
        if (options_.inPlace || facts.st_nlink > 1 || someoneElses) return place.openInPlace(keeping_);
    }
    place.folder = openFolder(folderOf(target));
    if (!place.folder) return systemReason(errno);
    std::optional<NewFile> file = NewFile::make(place.folder.get(), existed_ ? 0600 : 0666);
    if (!file) {
        const int error = errno;
        if (existed_ && noPlaceBeside(error)) return place.openInPlace(keeping_);
        return systemReason(error);
    }
    place.newFile = std::make_unique<NewFile>(std::move(*file));
    if (existed_) {
        // The new file is the old one's: its owner and group where the system allows (root may give
        // them back; a member of the group may keep it), and its mode.
        if ((facts.st_uid != ::geteuid() || facts.st_gid != ::getegid()) &&
            ::fchown(place.newFile->descriptor(), facts.st_uid, facts.st_gid) != 0 &&
            ::fchown(place.newFile->descriptor(), static_cast<uid_t>(-1), facts.st_gid) != 0) {
            // Not allowed: the file becomes this user's, as any new file would.
        }
        ::fchmod(place.newFile->descriptor(), facts.st_mode & 07777);
    }
    return std::nullopt;
}

std::optional<std::string> FileReplacement::commit() {
    Place& place = *place_;
    if (place.rewrite) return place.rewrite->finish();
    if (!place.newFile) {
        if (place.direct.reset() != 0) return systemReason(errno);
        return std::nullopt;
    }
    const std::string base = baseOf(place.target);
    // Its bytes and length on disk before it takes the name, so that the name never leads to a
    // text that is not whole.
    if (::fdatasync(place.newFile->descriptor()) != 0) return systemReason(errno);
    const bool published =
        place.newFile->publish(base, existed_) || (errno == EEXIST && place.newFile->publish(base, true));
    if (!published) return systemReason(errno);
    if (place.newFile->close() != 0) return systemReason(errno);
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
