#include "files/OpenForReading.h"

#include <fcntl.h>
#include <windows.h>

#include "files/windows/Handles.h"
#include "files/windows/WideNames.h"
#include "files/windows/WindowsReasons.h"

namespace files {
namespace {

// The file's facts when it is a file or folder on a disk; nothing for a pipe or a device.
bool diskFacts(HANDLE handle, BY_HANDLE_FILE_INFORMATION& facts) {
    return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &facts);
}

}  // namespace

OpenedForReading openForReading(const std::string& name) {
    OpenedForReading opened;
    // Others may go on writing, renaming or removing it meanwhile, as on Linux. A folder opens only
    // with backup semantics: so it is told as a folder, not as a denied permission.
    HANDLE handle = ::CreateFileW(toWide(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        opened.failure = windowsReason(::GetLastError());
        return opened;
    }
    BY_HANDLE_FILE_INFORMATION facts{};
    if (diskFacts(handle, facts) && (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(handle);
        opened.failure = "es una carpeta, no un archivo";
        return opened;
    }
    opened.file = descriptorOf(handle, _O_RDONLY);
    if (!opened.file) opened.failure = windowsReason(ERROR_TOO_MANY_OPEN_FILES);
    return opened;
}

bool isSameRegularFile(int read, int written) {
    BY_HANDLE_FILE_INFORMATION readFacts{}, writtenFacts{};
    return diskFacts(handleOf(read), readFacts) && diskFacts(handleOf(written), writtenFacts) &&
           !(writtenFacts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
           readFacts.dwVolumeSerialNumber == writtenFacts.dwVolumeSerialNumber &&
           readFacts.nFileIndexHigh == writtenFacts.nFileIndexHigh && readFacts.nFileIndexLow == writtenFacts.nFileIndexLow;
}

}  // namespace files
