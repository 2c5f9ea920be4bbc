#pragma once
// Icons and type names for the files a dialog lists, told from what the folder listing already
// says (a folder, a file and its name) and never from a file's contents: reading a file to guess
// its type can stall on special file systems (/proc, /sys) and on slow network mounts.

#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QString>

namespace cmmDialog {

class PlainFileIcons : public QAbstractFileIconProvider {
public:
    // The one set of icons for every dialog: the dialog's model asks for them from a thread of its
    // own, also while a dialog is being destroyed, so they live as long as the program.
    static PlainFileIcons& forDialogs();

    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    PlainFileIcons();

    QIcon folder_, file_, drive_;
};

}  // namespace cmmDialog
