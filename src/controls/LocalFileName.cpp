#include "controls/DropReading.h"

#include <QString>
#include <QUrl>

namespace controls {

// The address's own bytes: a name that is not UTF-8 stays the name it is.
QByteArray firstLocalFile(const QList<QUrl>& addresses) {
    if (addresses.isEmpty() || !addresses.front().isLocalFile()) return {};
    const QUrl& url = addresses.front();
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString host = url.host();
    return host.isEmpty() || host == QStringLiteral("localhost") ? path : "//" + host.toUtf8() + path;
}

}  // namespace controls
