/*
 * Sets up the --output destination in open() and finishes it in commit(). When the name stands for
 * one of the program's own descriptors, both go through a duplicate of that descriptor; otherwise
 * they go through a files::FileReplacement. descriptor() and commit() use whichever one open() set
 * up, so open() must run first.
 */
#include "commandline/OutputFile.h"

#include <cerrno>
#include <utility>

#include "files/FileReplacement.h"
#include "files/KeepingFolders.h"
#include "files/SystemReasons.h"

namespace commandline {

OutputFile::OutputFile(std::string name, ClosedStreams closed) : name_(std::move(name)), closed_(closed) {}

OutputFile::~OutputFile() = default;

int OutputFile::descriptor() const { return own_ ? own_.get() : replacement_->descriptor(); }

std::string OutputFile::open() {
    // A name such as /dev/stdout or /dev/fd/3 is written through a copy of that descriptor. If the
    // stream was closed at start, or the copy fails, the reason is taken from errno.
    if (const std::optional<int> own = ownDescriptor(name_)) {
        own_ = files::Descriptor(duplicateOwn(*own, closed_));
        return own_ ? std::string() : files::systemReason(errno);
    }
    replacement_ = std::make_unique<files::FileReplacement>(name_, files::Keeping{files::keepingFolders()},
                                                            files::FileReplacement::Options{.writeDevices = true});
    return replacement_->open().value_or(std::string());
}

std::string OutputFile::commit() {
    // For a descriptor, closing the copy is the commit, and a failed close reports errno's reason.
    // Otherwise the replacement's own result is returned, and no reason means an empty string.
    if (own_) return own_.reset() != 0 ? files::systemReason(errno) : std::string();
    return replacement_->commit().value_or(std::string());
}

}  // namespace commandline
