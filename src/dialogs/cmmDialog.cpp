/*
 * Both public calls go through one private Show, which converts the caller's filter to its
 * NUL-separated form and writes that form back into the caller's string. Show then passes
 * everything to the platform's showFileDialog as a single DialogRequest. The two question texts
 * are fixed Spanish sentences built around the given file name.
 */
#include "dialogs/cmmDialog.h"

#include <string>
#include <utility>

#include "dialogs/FilterRules.h"
#include "dialogs/SystemFileDialog.h"

namespace cmmDialog {
namespace {

QString Show(DialogKind kind, QWidget* owner, QString& filter, const QString& title, const QString& initialDir,
             const QString& defaultName, int filterIndex, clipboard::ClipboardReader* clipboard) {
    std::string dialogFilter = toDialogFilter(filter.toStdString());
    // The caller's filter is overwritten before the dialog opens, so it holds the converted form
    // even when the user cancels.
    filter = QString::fromStdString(dialogFilter);
    return showFileDialog({kind, owner, std::move(dialogFilter), title, initialDir, defaultName, filterIndex, clipboard});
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
    return Show(DialogKind::Open, owner, filter, title, initialDir, defaultName, filterIndex, clipboard);
}

QString ShowSave(QWidget* owner, QString& filter, const QString& title, const QString& initialDir,
                 const QString& defaultName, int filterIndex, clipboard::ClipboardReader* clipboard) {
    return Show(DialogKind::Save, owner, filter, title, initialDir, defaultName, filterIndex, clipboard);
}

}  // namespace cmmDialog
