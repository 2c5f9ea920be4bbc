#include "dialogs/FileDialog.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <utility>

#include "controls/ClipboardPaste.h"
#include "controls/MessageBox.h"
#include "dialogs/FilterRules.h"
#include "dialogs/PlainFileIcons.h"
#include "dialogs/SpanishDetails.h"
#include "dialogs/cmmDialog.h"

namespace cmmDialog {

FileDialog::FileDialog(QWidget* owner, AcceptMode mode, std::string dialogFilter,
                       clipboard::ClipboardReader* clipboard)
    : QFileDialog(owner), dialogFilter_(std::move(dialogFilter)) {
    // The replace question is our own, asked in accept(), so Qt's is turned off.
    setOptions(DontUseNativeDialog | DontConfirmOverwrite);
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
    setIconProvider(&PlainFileIcons::forDialogs());
    setProxyModel(new SpanishDetails(this));
    fitDetailColumns();
    // Qualified: inside QFileDialog, FileType names one of its labels.
    for (const cmmDialog::FileType& type : fileTypes(dialogFilter_))
        typeNames_ << QString::fromStdString(nameFilter(type));
    if (!typeNames_.isEmpty()) setNameFilters(typeNames_);
    // The name field (and any other field of the dialog) pastes without waiting on the clipboard's owner.
    for (QLineEdit* field : findChildren<QLineEdit*>()) controls::pasteWithoutWaiting(*field, clipboard);
}

// The list's size, type and date columns are always as wide as what they show, so that no size or
// date is cut ("691…tes") and the headers read whole; the names have the rest.
void FileDialog::fitDetailColumns() {
    auto* list = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list) return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void FileDialog::selectFileType(int filterIndex) {
    if (typeNames_.isEmpty()) return;
    const bool known = filterIndex >= 1 && filterIndex <= typeNames_.size();
    selectNameFilter(typeNames_.at(known ? filterIndex - 1 : 0));
}

int FileDialog::selectedFileType() const {
    return static_cast<int>(typeNames_.indexOf(selectedNameFilter())) + 1;
}

QString FileDialog::chosenPath() const {
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

QString FileDialog::finalPath() const {
    const std::string path = cleanDialogPath(chosenPath().toStdString());
    if (acceptMode() == AcceptOpen) return QString::fromStdString(path);
    const std::string extension = GetFilterExtension(dialogFilter_, selectedFileType()).value_or("");
    return QString::fromStdString(withExtension(path, extension));
}

bool FileDialog::confirm(const QString& question) {
    return controls::questionBox(this, question, windowTitle()) == controls::Answer::Yes;
}

void FileDialog::accept() {
    const QFileInfo typed(chosenPath());
    // Opening, or a folder named to move into: Qt's own handling.
    if (acceptMode() == AcceptOpen || typed.fileName().isEmpty() || typed.isDir()) {
        QFileDialog::accept();
        return;
    }
    const QString typedName = typed.fileName();
    if (!confirm(typed.exists() ? overwriteQuestion(typedName) : createQuestion(typedName))) return;
    // The extension is added after the questions about the typed name: when that makes the name
    // of another file that exists, replacing it needs a question of its own.
    const QFileInfo completed(finalPath());
    if (completed.absoluteFilePath() != typed.absoluteFilePath() && completed.exists() &&
        !confirm(overwriteQuestion(completed.fileName())))
        return;
    QFileDialog::accept();
}

}  // namespace cmmDialog
