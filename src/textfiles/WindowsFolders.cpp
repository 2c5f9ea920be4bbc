/*
 * Asks the system for its known folders by ID and tells whether a folder lies at or below any of
 * them. knownFolder turns the system's wide path into UTF-8 text, and windowsProgramFolders and
 * documentsFolder are built on it. isWindowsProgramFolder compares cleaned, forward-slash paths
 * without regard to case.
 */
#include "textfiles/WindowsFolders.h"

#include <QDir>
#include <algorithm>
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "files/windows/WideNames.h"

namespace textfiles {
namespace {

// Returns an empty string when the system gives no path for `id`, so callers see an empty folder
// rather than an error.
QString knownFolder(const KNOWNFOLDERID& id) {
    PWSTR path = nullptr;
    QString folder;
    if (::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK)
        folder = QString::fromStdString(files::toUtf8(path));
    ::CoTaskMemFree(path);  // also when the call failed, as the system asks
    return folder;
}

}  // namespace

bool isWindowsProgramFolder(const QString& folder, const QStringList& systemFolders) {
    const QString cleanFolder = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    return std::any_of(systemFolders.begin(), systemFolders.end(), [&](const QString& root) {
        const QString cleanRoot = QDir::cleanPath(QDir::fromNativeSeparators(root));
        // A root that knownFolder could not name is empty and matches nothing. The added slash
        // means "C:\Program Files\App" counts as below "C:/Program Files", while "C:/Program
        // Files2" does not.
        return !cleanRoot.isEmpty() && (cleanFolder.compare(cleanRoot, Qt::CaseInsensitive) == 0 ||
                                        cleanFolder.startsWith(cleanRoot + u'/', Qt::CaseInsensitive));
    });
}

QStringList windowsProgramFolders() {
    return {knownFolder(FOLDERID_ProgramFiles), knownFolder(FOLDERID_ProgramFilesX86), knownFolder(FOLDERID_Windows)};
}

QString documentsFolder() { return knownFolder(FOLDERID_Documents); }

}  // namespace textfiles
