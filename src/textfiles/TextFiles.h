#pragma once
// Reading and writing the panes' text files.
//
// A file holds a pane's bytes as they are (Windows-1252, no byte-order mark) followed by CR LF.
// Loading reads the whole text before anything reaches a pane, so a file that cannot be read
// leaves the pane as it was; saving replaces the old file only once the new one is fully written.

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace textfiles {

// The most characters a pane holds.
inline constexpr std::size_t PaneLimit = 7000;

// What a load reads at most. Every byte of a file gives at least one character of a pane and only
// the line end at the very end (at most two bytes) is dropped, so a file of this many bytes is
// known to overflow the pane, and its first PaneLimit characters come from these bytes.
inline constexpr std::size_t ReadLimit = PaneLimit + 3;

enum class Pane {
    Source,  // plain text: the file's lines, joined with CR LF
    Result,  // encrypted text, which may hold any code: the file's bytes exactly
};

// The source pane's text of a file: a line ends at CR LF, at a lone CR and at a lone LF, and the
// lines are joined with CR LF, with none after the last line.
std::string sourcePaneText(std::string_view bytes);

// The result pane's text of a file: its bytes, without the one CR LF at the very end.
std::string resultPaneText(std::string_view bytes);

// What a save writes: the pane's text followed by CR LF.
std::string fileBytes(std::string_view paneText);

struct PaneText {
    std::string text;        // at most PaneLimit characters
    bool truncated = false;  // the file held more: tell the user with TruncatedMessage
};

// The text a pane receives from `fileStart`: the whole file, or its first ReadLimit bytes or more.
// An overlong text keeps its first PaneLimit characters; the source pane's is cut one shorter
// rather than split a CR LF.
PaneText toPane(Pane pane, std::string_view fileStart);

// The title of every box about the pane limit, for a typed key as for a loaded file.
inline const QString LimitTitle = QStringLiteral("Máximo Permitido");
inline const QString TruncatedMessage =
    QStringLiteral("El archivo tiene más de 7,000 caracteres y solo se cargaron los primeros 7,000.");

enum class Failure { Open, Read, Save };

struct FileError {
    Failure failure;
    QString path;
    QString reason;  // the system's own words
};

// "No se pudo abrir el archivo <path>: <reason>" and its kin for reading and saving, shown in a
// box titled ErrorTitle.
QString errorMessage(const FileError& error);
// Also the title of the main window's box about an empty pane.
inline const QString ErrorTitle = QStringLiteral("Error!");

struct LoadResult {
    PaneText pane;                   // empty when the load failed
    std::optional<FileError> error;  // the file could not be read: keep the pane's text
};

// Reads a file for a pane, never more than ReadLimit bytes of it.
LoadResult loadPane(Pane pane, const QString& path);

// Writes the pane's text and CR LF to `path` through a temporary file beside it, which replaces
// the old file only when it is complete. Returns the error when the file could not be written.
std::optional<FileError> savePane(const QString& path, std::string_view paneText);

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
bool isInstalledProgramFolder(const QString& folder, const QString& installPrefix);

// The facts of this program and user; the documents folder is the home folder when there is no
// documents folder.
SaveFolderFacts systemSaveFolderFacts();

}  // namespace textfiles
