#pragma once
// Reading and writing the panes' text files.
//
// The file rules themselves are in PaneRules.h. Loading reads the whole text before anything
// reaches a pane, so a file that cannot be read leaves the pane as it was; saving replaces the old
// file only once the new one is fully written.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/KeepingFolders.h"
#include "textfiles/PaneRules.h"

namespace textfiles {

// The title of every box about the pane limit, for a typed key as for a loaded file.
inline const QString LimitTitle = QStringLiteral("Máximo Permitido");
// The box after a load that the pane limit cut short, with the number of characters loaded: 7,000,
// or 6,999 where the 7,000th would have split a line break.
QString truncatedMessage(std::size_t loaded);

struct FileError {
    Failure failure;
    QString path;
    QString reason;  // why, in Spanish
};

// "No se pudo abrir el archivo <path>: <reason>" and its kin for reading and saving, shown in an
// "Error!" box.
QString errorMessage(const FileError& error);

struct LoadResult {
    PaneText pane;                   // empty when the load failed
    std::optional<FileError> error;  // the file could not be read: keep the pane's text
};

// Reads a file for a pane, never more than ReadLimit bytes of it. The name is the system's bytes,
// whatever they are (a name that is not UTF-8 too), or UTF-8 on Windows; the path form is the same
// name as text. Only a regular file is read, opened without blocking, so a FIFO, a pipe or a device
// never holds the window.
LoadResult loadPane(Pane pane, const QByteArray& name);
LoadResult loadPane(Pane pane, const QString& path);

// Writes the pane's text and CR LF to the regular file `path` as files::replaceFile does: a new
// file beside it replaces it once complete, and a file that must keep its place (other names,
// another owner, no room beside it) is rewritten in place, its old text kept meanwhile in the first
// of `keepingFolders` that takes it. Returns the error when the file could not be written.
std::optional<FileError> savePane(const QString& path, std::string_view paneText,
                                  const std::vector<std::string>& keepingFolders = files::keepingFolders());

// What decides where the Save dialogs open.
struct SaveFolderFacts {
    QString programFolder;
    bool programFolderWritable = false;
    QString documentsFolder;
    bool programInstalled = false;  // the program runs from a system folder, not one of its own
};
// The program's folder when the program runs from a folder of its own that the user may write (a
// build or a portable copy); otherwise, installed, the documents folder, even for root.
QString initialSaveFolder(const SaveFolderFacts& facts);

// True for a folder that programs are installed in rather than one of the program's own: the
// install prefix's bin folder and the system's folders (/usr, /bin, /opt, ...), below them too.
// Linux's rule; Windows' folders are in WindowsFolders.h.
bool isInstalledProgramFolder(const QString& folder, const QString& installPrefix);

// The facts of this program and user; the documents folder (Documents on Windows) is the home
// folder when there is no documents folder.
SaveFolderFacts systemSaveFolderFacts();

}  // namespace textfiles
