#include "textfiles/TextFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <string>
#include <windows.h>

#include "files/FileReplacement.h"
#include "files/windows/WideNames.h"
#include "files/windows/WindowsReasons.h"
#include "textfiles/TextFileNames.h"
#include "textfiles/WindowsFolders.h"

// The loads, saves and save folder of the panes' files on Windows: names are UTF-8, the files'
// bytes the same Windows-1252 bytes as on Linux.
namespace textfiles {
namespace {

LoadResult Failed(Failure failure, const QString& path, const QString& reason) {
    return {{}, FileError{failure, path, reason}};
}

QString windowsReason(DWORD code) { return QString::fromStdString(files::windowsReason(code)); }

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// Why an open file is not one a pane can read; empty for a file on a disk.
QString refusedKind(HANDLE file) {
    switch (::GetFileType(file)) {
        case FILE_TYPE_DISK: break;
        case FILE_TYPE_PIPE: return QStringLiteral("es una tubería con nombre, no un archivo");
        default: return QStringLiteral("es un dispositivo, no un archivo");
    }
    BY_HANDLE_FILE_INFORMATION facts{};
    if (::GetFileInformationByHandle(file, &facts) && (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return QStringLiteral("es una carpeta, no un archivo");
    return {};
}

}  // namespace

LoadResult loadPane(Pane pane, const QString& path) { return loadPane(pane, path.toUtf8()); }

// Only a file on a disk is read: a pipe or a device (CON, COM1) could hold the window until someone
// writes to it. Others may go on writing to the file meanwhile, as on Linux.
LoadResult loadPane(Pane pane, const QByteArray& name) {
    const QString path = QString::fromUtf8(name);
    if (name.contains('\0')) return Failed(Failure::Open, path, NulInName);
    // A folder opens only with backup semantics: so it is told as a folder, not as a denied permission.
    HANDLE opened = ::CreateFileW(files::toWide(name.toStdString()).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return Failed(Failure::Open, path, windowsReason(::GetLastError()));
    const OwnedHandle file(opened);
    if (const QString kind = refusedKind(file.get()); !kind.isEmpty()) return Failed(Failure::Open, path, kind);
    std::string bytes(ReadLimit, '\0');
    std::size_t got = 0;
    while (got < ReadLimit) {
        DWORD read = 0;
        if (!::ReadFile(file.get(), bytes.data() + got, static_cast<DWORD>(ReadLimit - got), &read, nullptr))
            return Failed(Failure::Read, path, windowsReason(::GetLastError()));
        if (read == 0) break;
        got += read;
    }
    bytes.resize(got);
    return {toPane(pane, bytes), std::nullopt};
}

// files::replaceFile refuses a folder and a device itself.
std::optional<FileError> savePane(const QString& path, std::string_view paneText,
                                  const std::vector<std::string>& keepingFolders) {
    if (path.contains(QChar(0))) return FileError{Failure::Save, path, NulInName};
    if (const auto reason = files::replaceFile(path.toStdString(), fileBytes(paneText), files::Keeping{keepingFolders}))
        return FileError{Failure::Save, path, QString::fromStdString(*reason)};
    return std::nullopt;
}

// Installed means below Program Files or the Windows folder, where a user does not save.
SaveFolderFacts systemSaveFolderFacts() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QString documents = documentsFolder();
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
    return {programFolder, QFileInfo(programFolder).isWritable(), documents,
            isWindowsProgramFolder(programFolder, windowsProgramFolders())};
}

}  // namespace textfiles
