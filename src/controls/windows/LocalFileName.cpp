#include "controls/DropReading.h"

#include <QUrl>

namespace controls {

// Windows' names, in UTF-8: "C:/carpeta/notas.txt", or "//servidor/recurso/notas.txt" on a share.
QByteArray firstLocalFile(const QList<QUrl>& addresses) {
    if (addresses.isEmpty() || !addresses.front().isLocalFile()) return {};
    return addresses.front().toLocalFile().toUtf8();
}

}  // namespace controls
