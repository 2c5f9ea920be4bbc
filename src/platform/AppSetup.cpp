#include "platform/AppSetup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <filesystem>
#include <system_error>

namespace appsetup {

QString displayProblem(bool hasX11, bool hasWayland, const QString& startCommand) {
    if (hasX11) return {};
    if (hasWayland)
        return QStringLiteral(
            "Velnora necesita X11 o XWayland y esta sesión Wayland no ofrece ninguno (DISPLAY no está "
            "definido); active XWayland en su escritorio o inicie una sesión X11.");
    return QStringLiteral(
               "Velnora necesita una pantalla gráfica y no hay ninguna (DISPLAY no está definido); "
               "sin pantalla, arránquelo con: xvfb-run -a ") +
           startCommand;
}

QString startCommand(const QString& executable, const QString& program) {
    const QString buildFolder = QStringLiteral(VELNORA_BUILD_DIR "/");
    if (executable.startsWith(buildFolder)) return QStringLiteral(VELNORA_SOURCE_DIR "/scripts/run");
    return program;
}

bool prepareDisplay(QString& why, const QString& program) {
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool hasX11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool hasWayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!platformChosen && hasWayland && hasX11) qputenv("QT_QPA_PLATFORM", "xcb");
    if (platformChosen) return true;
    std::error_code unknown;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
    why = displayProblem(hasX11, hasWayland, startCommand(QString::fromStdString(executable.string()), program));
    return why.isEmpty();
}

namespace {

// Qt's file dialog keeps its history, last folder and view in a settings file under the user's
// configuration folder. The program keeps no settings file: settings files live under /dev/null,
// where none can be read or made, whoever runs the program. The dialogs still remember the last
// folder while the program runs.
void keepNoSettingsFiles() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));
}

}  // namespace

void configure(QApplication& app) {
    keepNoSettingsFiles();

    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The windows were laid out for these fonts; Liberation has the same metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

}  // namespace appsetup
