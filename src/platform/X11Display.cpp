#include <QLatin1String>
#include <QString>
#include <filesystem>
#include <system_error>
#include <xcb/xcb.h>

#include "platform/AppSetup.h"

namespace platform {

// Opens and closes a connection to the X server, as the platform plugin will: a server that does
// not answer would otherwise end the program with Qt's own abort and a core dump.
bool displayOpens() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}

QString platformFor(const QString& requested) {
    const QString first = requested.section(u';', 0, 0).section(u':', 0, 0).trimmed();
    if (first == QLatin1String("offscreen") || first == QLatin1String("minimal")) return requested;
    return QStringLiteral("xcb");
}

bool prepareDisplay(QString& why, const QString& program) {
    const QString platform = platformFor(qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (platform != QLatin1String("xcb")) return true;  // a headless platform needs no display
    qputenv("QT_QPA_PLATFORM", "xcb");
    DisplayFacts facts;
    facts.display = qEnvironmentVariable("DISPLAY");
    facts.wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    facts.displayOpens = !facts.display.isEmpty() && displayOpens();
    std::error_code unknown;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
    why = displayProblem(facts, startCommand(QString::fromStdString(executable.string()), program));
    return why.isEmpty();
}

}  // namespace platform
