#include "files/KeepingFolders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

constexpr mode_t OwnerOnly = 0700;

// Makes the missing folders along `path` for this user alone; what exists is left as it is.
void makeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), OwnerOnly);
    ::mkdir(path.c_str(), OwnerOnly);
}

}  // namespace

std::vector<std::string> keepingFolders() {
    std::vector<std::string> folders;
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    if (state && state[0] == '/')
        folders.push_back(std::string(state) + "/velnora");
    else if (home && home[0] == '/')
        folders.push_back(std::string(home) + "/.local/state/velnora");
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
        folders.push_back(std::string(runtime) + "/velnora");
    return folders;
}

Descriptor openKeepingFolder(const std::string& path, bool make) {
    if (make) makeFolders(path);
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder) {
        if (errno == ENOTDIR) {
            // O_NOFOLLOW with O_DIRECTORY says ENOTDIR for a link too: tell the two apart.
            struct stat named {};
            if (::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) errno = ELOOP;
        }
        return folder;
    }
    struct stat facts {};
    if (::fstat(folder.get(), &facts) != 0) return Descriptor();
    // Anything that others could have put into it is not trusted, whatever its mode is now.
    if (facts.st_uid != ::geteuid() || (facts.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        errno = EPERM;
        return Descriptor();
    }
    if ((facts.st_mode & 07777) != OwnerOnly && ::fchmod(folder.get(), OwnerOnly) != 0) return Descriptor();
    return folder;
}

}  // namespace files
