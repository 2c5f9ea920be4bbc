#include "files/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <utility>
#include <windows.h>

#include "files/Descriptor.h"
#include "files/SystemReasons.h"
#include "files/WriteAll.h"
#include "files/windows/Handles.h"
#include "files/windows/WideNames.h"
#include "files/windows/WindowsReasons.h"

namespace files {
namespace {

constexpr int NameTries = 100;
constexpr std::string_view NotAFile = "es un dispositivo, no un archivo";
constexpr std::string_view AFolder = "es una carpeta, no un archivo";

// A hidden name of our own in the folder `prefix` (ends with its separator, or empty for the
// current folder): ".velnora-", six random letters or digits and ".tmp".
std::wstring temporaryName(const std::wstring& prefix) {
    static constexpr std::wstring_view Letters = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::wstring name = prefix + L".velnora-";
    for (int letter = 0; letter < 6; ++letter) name += Letters[random() % Letters.size()];
    return name + L".tmp";
}

std::wstring folderPrefix(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

// The system removes the file once its last handle is closed, so that a program that dies leaves
// nothing behind; or keeps it again. Its hidden mark goes and comes with it: the file that takes
// the name must not be hidden.
bool markForRemoval(HANDLE file, bool remove) {
    FILE_BASIC_INFO basic{};  // times of 0 stay as they are
    basic.FileAttributes = remove ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL;
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove;
    return ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) &&
           ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// The final path of an open file: where a link leads, so that the link stays a link.
std::wstring finalPath(HANDLE file, const std::wstring& name) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = ::GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
        if (size == 0) return name;
        if (size < path.size()) return path.substr(0, size);
        path.resize(size);
    }
}

}  // namespace

struct FileReplacement::Place {
    std::wstring target;     // the file that gets the bytes: the name, or where its link leads
    std::wstring temporary;  // the new file's name until it takes the target's
    Descriptor direct;       // a device or a pipe, written as it is
    Descriptor newFile;      // the new file, removed by the system when closed unless committed
};

FileReplacement::FileReplacement(std::string name, Keeping keeping, Options options)
    : name_(std::move(name)), keeping_(std::move(keeping)), options_(options), place_(std::make_unique<Place>()) {}

FileReplacement::~FileReplacement() = default;

bool FileReplacement::inPlace() const { return false; }

int FileReplacement::descriptor() const { return place_->newFile ? place_->newFile.get() : place_->direct.get(); }

std::optional<std::string> FileReplacement::open() {
    Place& place = *place_;
    place.target = toWide(name_);
    HANDLE old = ::CreateFileW(place.target.c_str(), FILE_READ_ATTRIBUTES,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    existed_ = old != INVALID_HANDLE_VALUE;
    if (!existed_ && ::GetLastError() != ERROR_FILE_NOT_FOUND) return windowsReason(::GetLastError());
    if (existed_) {
        BY_HANDLE_FILE_INFORMATION facts{};
        const bool onDisk = ::GetFileType(old) == FILE_TYPE_DISK;
        const bool known = onDisk && ::GetFileInformationByHandle(old, &facts);
        const DWORD error = ::GetLastError();
        if (onDisk) place.target = finalPath(old, place.target);
        ::CloseHandle(old);
        if (!onDisk) {
            if (!options_.writeDevices) return std::string(NotAFile);
            HANDLE device = ::CreateFileW(place.target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr);
            if (device == INVALID_HANDLE_VALUE) return windowsReason(::GetLastError());
            place.direct = descriptorOf(device, _O_WRONLY);
            return place.direct ? std::nullopt : std::optional(windowsReason(ERROR_TOO_MANY_OPEN_FILES));
        }
        if (!known) return windowsReason(error);
        if (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::string(AFolder);
        // A file that its owner made read-only is not replaced behind their back.
        if (facts.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return windowsReason(ERROR_ACCESS_DENIED);
    }
    // Only this program opens it meanwhile, and it may be renamed while open.
    const std::wstring prefix = folderPrefix(place.target);
    for (int tries = 0; tries < NameTries; ++tries) {
        std::wstring temporary = temporaryName(prefix);
        HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_DELETE,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            return windowsReason(::GetLastError());
        }
        if (!markForRemoval(file, true)) {
            const DWORD error = ::GetLastError();
            ::CloseHandle(file);
            return windowsReason(error);
        }
        place.newFile = descriptorOf(file, 0);
        if (!place.newFile) return windowsReason(ERROR_TOO_MANY_OPEN_FILES);
        place.temporary = std::move(temporary);
        return std::nullopt;
    }
    return windowsReason(ERROR_FILE_EXISTS);
}

std::optional<std::string> FileReplacement::commit() {
    Place& place = *place_;
    if (!place.newFile) {
        if (place.direct.reset() != 0) return systemReason(errno);
        return std::nullopt;
    }
    HANDLE file = handleOf(place.newFile.get());
    // Its bytes on disk before it takes the name, so that the name never leads to a text that is
    // not whole; kept from then on, and moved onto the name in one step.
    if (!::FlushFileBuffers(file) || !markForRemoval(file, false)) return windowsReason(::GetLastError());
    if (!::MoveFileExW(place.temporary.c_str(), place.target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        markForRemoval(file, true);
        return windowsReason(error);
    }
    if (place.newFile.reset() != 0) return systemReason(errno);
    return std::nullopt;
}

std::optional<std::string> replaceFile(const std::string& name, std::string_view bytes, const Keeping& keeping) {
    FileReplacement file(name, keeping, {});
    if (auto failure = file.open()) return failure;
    if (!writeAll(file.descriptor(), bytes)) return systemReason(errno);
    return file.commit();
}

}  // namespace files
