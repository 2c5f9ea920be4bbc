#pragma once
// The file dialog of each system behind ShowOpen and ShowSave: Qt's own on Linux, the system's
// common dialogs on Windows. One file per system gives showFileDialog.

#include <QString>
#include <string>

class QWidget;
namespace clipboard {
class ClipboardReader;
}

namespace cmmDialog {

enum class DialogKind { Open, Save };

struct DialogRequest {
    DialogKind kind;
    QWidget* owner;
    std::string dialogFilter;  // the NUL-separated form (FilterRules.h)
    QString title;
    QString initialDir;   // empty: the dialog's choice
    QString defaultName;  // empty: none
    int filterIndex;      // from 1; the first type when out of range
    clipboard::ClipboardReader* clipboard;  // for the fields of Qt's dialog
};

// Shows the dialog modally; the chosen path, completed with the extension of the file type
// selected at closing when saving, or the empty text when the user cancelled.
QString showFileDialog(const DialogRequest& request);

}  // namespace cmmDialog
