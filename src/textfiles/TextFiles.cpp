#include "textfiles/TextFiles.h"

#include <QDir>
#include <algorithm>
#include <iterator>
#include <string>

namespace textfiles {
namespace {

const QString TruncatedMessage =
    QStringLiteral("El archivo tiene más de 7,000 caracteres y solo se cargaron los primeros %1.");

}  // namespace

// The count is written as the limit in the message is, with a comma between the thousands.
QString truncatedMessage(std::size_t loaded) {
    QString count = QString::number(loaded);
    for (qsizetype at = count.size() - 3; at > 0; at -= 3) count.insert(at, u',');
    return TruncatedMessage.arg(count);
}

// A NUL in a name is shown as the symbol for it, which a message can hold.
QString errorMessage(const FileError& error) {
    QString path = QDir::toNativeSeparators(error.path);
    path.replace(QChar(0), QChar(0x2400));
    return QString::fromStdString(failureMessage(error.failure, path.toStdString(), error.reason.toStdString()));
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

}  // namespace textfiles
