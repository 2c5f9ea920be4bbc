/*
 * Passes Qt's file list through unchanged, except for the display text of its size and modified
 * columns. Those are formatted with a Spanish locale chosen once, at construction.
 */
#include "dialogs/SpanishDetails.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>

namespace cmmDialog {
namespace {

// The columns of Qt's file list.
enum Column { Name, Size, Type, Modified };

}  // namespace

SpanishDetails::SpanishDetails(QObject* parent)
    : QIdentityProxyModel(parent), locale_(spanishLocale(QLocale::system())) {}

QLocale SpanishDetails::spanishLocale(const QLocale& system) {
    // A Spanish system locale is kept whatever its country; any other gives Spain's.
    return system.language() == QLocale::Spanish ? system : QLocale(QLocale::Spanish, QLocale::Spain);
}

QVariant SpanishDetails::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Other roles, other columns and a source that is not a file system model all keep the
    // source's data.
    if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Modified))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo file = files->fileInfo(mapToSource(index));
    if (index.column() == Modified) return locale_.toString(file.lastModified(), QLocale::ShortFormat);
    // Folders have no size in the list.
    return file.isDir() ? QIdentityProxyModel::data(index, role) : locale_.formattedDataSize(file.size());
}

}  // namespace cmmDialog
