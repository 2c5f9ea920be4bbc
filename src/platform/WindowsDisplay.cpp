#include <QLatin1String>
#include <QString>

#include "platform/AppSetup.h"

namespace platform {

QString platformFor(const QString& requested) {
    const QString first = requested.section(u';', 0, 0).section(u':', 0, 0).trimmed();
    if (first == QLatin1String("offscreen") || first == QLatin1String("minimal")) return requested;
    return QStringLiteral("windows");
}

// Windows' own platform always has the desktop to show its windows on.
bool prepareDisplay(QString&, const QString&) {
    const QString platform = platformFor(qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (platform == QLatin1String("windows")) qputenv("QT_QPA_PLATFORM", "windows");
    return true;
}

}  // namespace platform
