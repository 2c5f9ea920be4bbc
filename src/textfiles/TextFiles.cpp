#include "textfiles/TextFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace textfiles {
namespace {

LoadResult Failed(Failure failure, const QString& path, const QString& reason) {
    return {{}, FileError{failure, path, reason}};
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why a file that is not a regular one cannot be a pane's text; empty for a regular file.
// The system reads a name only up to a NUL, so a name with one would open another file (a dropped
// "a.txt%00.evil" would open a.txt): no file has such a name.
const QString NulInName = QStringLiteral("el nombre contiene un carácter nulo, que ningún archivo puede tener");

QString refusedKind(const struct stat& facts) { return QString::fromUtf8(notARegularFile(facts.st_mode)); }

// Writes until every byte is out; a short write is retried, so that a failure comes back with
// the system's reason.
bool WriteAll(QFileDevice& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

// A NUL in a name is shown as the symbol for it, which a message can hold.
QString errorMessage(const FileError& error) {
    QString path = QDir::toNativeSeparators(error.path);
    path.replace(QChar(0), QChar(0x2400));
    return QString::fromStdString(failureMessage(error.failure, path.toStdString(), error.reason.toStdString()));
}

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
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return Failed(Failure::Open, path, systemReason(errno));
    // The name may have changed hands between the two looks: the open file decides.
    const QString refused = ::fstat(descriptor, &facts) != 0 ? systemReason(errno) : refusedKind(facts);
    if (!refused.isEmpty()) {
        ::close(descriptor);
        return Failed(Failure::Open, path, refused);
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return Failed(Failure::Open, path, file.errorString());
    }
    std::string bytes(ReadLimit, '\0');
    std::size_t got = 0;
    while (got < ReadLimit) {
        const qint64 read = file.read(bytes.data() + got, static_cast<qint64>(ReadLimit - got));
        if (read < 0) return Failed(Failure::Read, path, file.errorString());
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return {toPane(pane, bytes), std::nullopt};
}

std::optional<FileError> savePane(const QString& path, std::string_view paneText,
                                  const std::vector<std::string>& keepingFolders) {
    if (path.contains(QChar(0))) return FileError{Failure::Save, path, NulInName};
    const std::string bytes = fileBytes(paneText);
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;  // a link's target: the link stays
    if (const QString kind = exists ? refusedKind(old) : QString(); !kind.isEmpty())
        return FileError{Failure::Save, path, kind};
    const auto inPlace = [&]() -> std::optional<FileError> {
        if (const auto reason = rewriteInPlace(name, bytes, old.st_size, Keeping{keepingFolders}))
            return FileError{Failure::Save, path, *reason};
        return std::nullopt;
    };
    // A file with other names (hard links), or another user's file that this one may write, is
    // rewritten where it is, so that every name sees the new text and the owner stays.
    const bool someoneElses = exists && old.st_uid != ::geteuid() && ::geteuid() != 0;
    if (exists && (old.st_nlink > 1 || someoneElses)) return inPlace();

    QSaveFile file(path);
    // Unbuffered: commit() does not report a failure of its own final flush (a file left short
    // would replace the old one), so every write is made and checked here.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, bytes) && file.commit()) {
        if (exists) {
            // The new file is the old one's: same owner and group (root may give them back) and mode.
            const int ignored = ::chown(name.constData(), old.st_uid, old.st_gid);
            (void)ignored;
            ::chmod(name.constData(), old.st_mode & 07777);
        }
        return std::nullopt;
    }
    const FileError failure{Failure::Save, path, file.errorString()};
    // Where no new file can be made beside the old one (a folder the user may not write, no room
    // for a second copy, a name too long for the temporary one), the old file is rewritten where
    // it is.
    if (exists && ::access(name.constData(), W_OK) == 0 && !inPlace()) return std::nullopt;
    return failure;
}

QString initialSaveFolder(const SaveFolderFacts& facts) {
    return facts.programFolderWritable && !facts.programInstalled ? facts.programFolder : facts.documentsFolder;
}

bool isInstalledProgramFolder(const QString& folder, const QString& installPrefix) {
    const QString cleanFolder = QDir::cleanPath(folder);
    const auto within = [&](const QString& root) {
        const QString cleanRoot = QDir::cleanPath(root);
        return cleanFolder == cleanRoot || cleanFolder.startsWith(cleanRoot + u'/');
    };
    static const QString SystemFolders[] = {
        QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin"), QStringLiteral("/lib"),
        QStringLiteral("/lib64"), QStringLiteral("/opt"), QStringLiteral("/etc"), QStringLiteral("/var"),
        QStringLiteral("/snap"), QStringLiteral("/app"), QStringLiteral("/nix"), QStringLiteral("/gnu")};
    return within(installPrefix + QStringLiteral("/bin")) || within(installPrefix + QStringLiteral("/libexec")) ||
           std::any_of(std::begin(SystemFolders), std::end(SystemFolders), within);
}

SaveFolderFacts systemSaveFolderFacts() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
    return {programFolder, QFileInfo(programFolder).isWritable(), documents,
            isInstalledProgramFolder(programFolder, QStringLiteral(VELNORA_INSTALL_PREFIX))};
}

}  // namespace textfiles
