/*
 * Answers every icon and type-name request from the listing's QFileInfo or icon kind alone. It
 * hands out copies of three style icons fetched once in the constructor. forDialogs() builds the
 * single shared instance.
 */
#include "dialogs/PlainFileIcons.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

namespace cmmDialog {

PlainFileIcons& PlainFileIcons::forDialogs() {
    // The local static is made on the first call, thread-safely, and the heap object is never
    // deleted.
    static auto* icons = new PlainFileIcons;  // never destroyed: see the header
    return *icons;
}

// Made once, on the window thread; the model's thread only copies them.
PlainFileIcons::PlainFileIcons()
    : folder_(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
      file_(QApplication::style()->standardIcon(QStyle::SP_FileIcon)),
      drive_(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon)) {}

QIcon PlainFileIcons::icon(IconType type) const {
    switch (type) {
        case Folder: return folder_;
        case Computer:
        case Drive:
        case Network: return drive_;
        // Every other kind, such as desktop or trash, gets the file icon.
        default: return file_;
    }
}

QIcon PlainFileIcons::icon(const QFileInfo& info) const {
    // This is checked before isDir, since a root such as "/" is also a directory.
    if (info.isRoot()) return drive_;
    return info.isDir() ? folder_ : file_;
}

QString PlainFileIcons::type(const QFileInfo& info) const {
    if (info.isDir()) return QStringLiteral("Carpeta");
    const QString suffix = info.suffix();
    // "notas.txt" is given the type "Archivo TXT".
    return suffix.isEmpty() ? QStringLiteral("Archivo") : QStringLiteral("Archivo %1").arg(suffix.toUpper());
}

}  // namespace cmmDialog
