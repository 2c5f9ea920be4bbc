#pragma once
// The Open and Save dialogs of the File menu. Each call shows one modal file dialog and returns the
// chosen path, or the empty text when the user cancelled or the dialog failed (which it says in an
// "Error!" box). On Linux it is Qt's own dialog, not the desktop's, so that it looks and behaves the
// same on every desktop; on Windows it is the system's own. Nothing is kept between calls.

#include <QString>

class QWidget;
namespace clipboard {
class ClipboardReader;
}

namespace cmmDialog {

// The dialog's questions, about the file name as the user typed it (or as completed with the
// file type's extension). Shown with the dialog's title, a question icon and "Sí" and "No"; on
// Windows the system's dialog asks its own, and only the second question is the program's.
QString createQuestion(const QString& fileName);
QString overwriteQuestion(const QString& fileName);

// Asks for an existing file. `filter` lists the file types ("Texto (*.txt)|*.txt") and is
// rewritten to its NUL-separated form, one NUL at the end. `initialDir` empty lets the dialog
// choose its folder; `defaultName` empty shows no initial name; `filterIndex` (from 1) is the file
// type selected at first, the first one when it is out of range. The fields of Qt's dialog paste
// through `clipboard`, the program's reader when none is given (Windows' dialog pastes by itself).
QString ShowOpen(QWidget* owner, QString& filter, const QString& title, const QString& initialDir,
                 const QString& defaultName, int filterIndex, clipboard::ClipboardReader* clipboard = nullptr);

// Asks for a file to write, with the same arguments. Before it closes, the dialog asks whether to
// create a file that does not exist yet, and whether to replace one that does, also when it is
// only the name completed with the extension that exists. The returned path carries the
// extension of the file type selected at closing unless it already ends in it, in any case.
QString ShowSave(QWidget* owner, QString& filter, const QString& title, const QString& initialDir,
                 const QString& defaultName, int filterIndex, clipboard::ClipboardReader* clipboard = nullptr);

}  // namespace cmmDialog
