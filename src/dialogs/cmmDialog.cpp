#include "dialogs/cmmDialog.h"

#include <QDialog>
#include <QFileDialog>
#include <string>

#include "dialogs/FileDialog.h"
#include "dialogs/FilterRules.h"
#include "platform/FocusReturn.h"

namespace cmmDialog {
namespace {

QString Show(QFileDialog::AcceptMode mode, QWidget* owner, QString& filter, const QString& title,
             const QString& initialDir, const QString& defaultName, int filterIndex,
             clipboard::ClipboardReader* clipboard) {
    const std::string dialogFilter = toDialogFilter(filter.toStdString());
    filter = QString::fromStdString(dialogFilter);

    FileDialog dialog(owner, mode, dialogFilter, clipboard);
    dialog.setWindowTitle(title);
    if (!initialDir.isEmpty()) dialog.setDirectory(initialDir);
    if (!defaultName.isEmpty()) dialog.selectFile(defaultName);
    dialog.selectFileType(filterIndex);
    const platform::FocusReturn focusReturn;
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.finalPath();
}

}  // namespace

QString createQuestion(const QString& fileName) {
    return fileName + QStringLiteral("\nEl archivo no existe.\n¿Desea crearlo?");
}

QString overwriteQuestion(const QString& fileName) {
    return fileName + QStringLiteral(" ya existe.\n¿Desea reemplazarlo?");
}

QString ShowOpen(QWidget* owner, QString& filter, const QString& title, const QString& initialDir,
                 const QString& defaultName, int filterIndex, clipboard::ClipboardReader* clipboard) {
    return Show(QFileDialog::AcceptOpen, owner, filter, title, initialDir, defaultName, filterIndex, clipboard);
}

QString ShowSave(QWidget* owner, QString& filter, const QString& title, const QString& initialDir,
                 const QString& defaultName, int filterIndex, clipboard::ClipboardReader* clipboard) {
    return Show(QFileDialog::AcceptSave, owner, filter, title, initialDir, defaultName, filterIndex, clipboard);
}

}  // namespace cmmDialog
