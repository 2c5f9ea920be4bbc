#include "textfiles/TextFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "files/Descriptor.h"
#include "files/FileKinds.h"
#include "files/FileReplacement.h"
#include "files/SystemReasons.h"
#include "files/WriteAll.h"
#include "textfiles/TextFileNames.h"

// The loads, saves and save folder of the panes' files on Linux: names are the system's bytes.
namespace textfiles {
namespace {

LoadResult Failed(Failure failure, const QString& path, const QString& reason) {
    return {{}, FileError{failure, path, reason}};
}

QString systemReason(int error) { return QString::fromStdString(files::systemReason(error)); }

// Why a file that is not a regular one cannot be a pane's text; empty for a regular file.
QString refusedKind(const struct stat& facts) {
    const std::string_view kind = files::notARegularFile(facts.st_mode);
    return QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size()));
}

}  // namespace

// The file is opened without blocking (a FIFO or a terminal device would otherwise hold the window
// until someone writes to it), and only a regular file is read.
LoadResult loadPane(Pane pane, const QString& path) { return loadPane(pane, QFile::encodeName(path)); }

LoadResult loadPane(Pane pane, const QByteArray& name) {
    // Shown in a message only; a name that is not UTF-8 shows its odd bytes as "�".
    const QString path = QFile::decodeName(name);
    if (name.contains('\0')) return Failed(Failure::Open, path, NulInName);
    struct stat facts {};
    // A socket cannot even be opened: its kind is told from the name first.
    if (::stat(name.constData(), &facts) == 0)
        if (const QString kind = refusedKind(facts); !kind.isEmpty()) return Failed(Failure::Open, path, kind);
    const files::Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return Failed(Failure::Open, path, systemReason(errno));
    // The name may have changed hands between the two looks: the open file decides.
    const QString refused = ::fstat(file.get(), &facts) != 0 ? systemReason(errno) : refusedKind(facts);
    if (!refused.isEmpty()) return Failed(Failure::Open, path, refused);
    std::string bytes(ReadLimit, '\0');
    std::size_t got = 0;
    while (got < ReadLimit) {
        const ssize_t read = files::readAt(file.get(), bytes.data() + got, ReadLimit - got, static_cast<off_t>(got));
        if (read < 0) return Failed(Failure::Read, path, systemReason(errno));
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return {toPane(pane, bytes), std::nullopt};
}

std::optional<FileError> savePane(const QString& path, std::string_view paneText,
                                  const std::vector<std::string>& keepingFolders) {
    if (path.contains(QChar(0))) return FileError{Failure::Save, path, NulInName};
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    // Only a regular file is replaced: a FIFO or a device would hold the window.
    if (::stat(name.constData(), &old) == 0)
        if (const QString kind = refusedKind(old); !kind.isEmpty()) return FileError{Failure::Save, path, kind};
    if (const auto reason = files::replaceFile(name.toStdString(), fileBytes(paneText), files::Keeping{keepingFolders}))
        return FileError{Failure::Save, path, QString::fromStdString(*reason)};
    return std::nullopt;
}

SaveFolderFacts systemSaveFolderFacts() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
    return {programFolder, QFileInfo(programFolder).isWritable(), documents,
            isInstalledProgramFolder(programFolder, QStringLiteral(VELNORA_INSTALL_PREFIX))};
}

}  // namespace textfiles
