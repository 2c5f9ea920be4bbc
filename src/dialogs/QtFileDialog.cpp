/*
 * Runs one Open or Save request as a modal FileDialog set up with its title, starting folder,
 * default name and file type. It returns the completed path, or an empty string when the dialog is
 * not accepted.
 */
#include <QDialog>
#include <QFileDialog>

#include "dialogs/FileDialog.h"
#include "dialogs/SystemFileDialog.h"
#include "platform/FocusReturn.h"

namespace cmmDialog {

QString showFileDialog(const DialogRequest& request) {
    const auto mode = request.kind == DialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave;
    FileDialog dialog(request.owner, mode, request.dialogFilter, request.clipboard);
    dialog.setWindowTitle(request.title);
    if (!request.initialDir.isEmpty()) dialog.setDirectory(request.initialDir);
    if (!request.defaultName.isEmpty()) dialog.selectFile(request.defaultName);
    // An index outside the filter's types selects the first type.
    dialog.selectFileType(request.filterIndex);
    // Kept alive across exec() and destroyed on either return.
    const platform::FocusReturn focusReturn;
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.finalPath();
}

}  // namespace cmmDialog
