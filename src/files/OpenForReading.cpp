/*
 * Opens a name for reading and refuses only folders, so pipes and devices pass as streams.
 * isSameRegularFile compares the device and inode of two descriptors and requires only the written
 * one to be regular.
 */
#include "files/OpenForReading.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "files/FileKinds.h"
#include "files/SystemReasons.h"

namespace files {

OpenedForReading openForReading(const std::string& name) {
    OpenedForReading opened{Descriptor(::open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC)), {}};
    if (!opened.file) {
        opened.failure = systemReason(errno);
        return opened;
    }
    struct stat facts {};
    // When fstat fails, the file stays open and no failure is set.
    if (::fstat(opened.file.get(), &facts) == 0 && S_ISDIR(facts.st_mode)) {
        opened.failure = notARegularFile(facts.st_mode);
        opened.file.reset();
    }
    return opened;
}

bool isSameRegularFile(int read, int written) {
    struct stat readFacts {}, writtenFacts {};
    return ::fstat(read, &readFacts) == 0 && ::fstat(written, &writtenFacts) == 0 && S_ISREG(writtenFacts.st_mode) &&
           readFacts.st_dev == writtenFacts.st_dev && readFacts.st_ino == writtenFacts.st_ino;
}

}  // namespace files
