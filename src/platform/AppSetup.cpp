#include "platform/AppSetup.h"

#include <QApplication>
#include <QFont>
#include <QLatin1String>
#include <QLibraryInfo>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include "accessibility/AccessibleObjects.h"

namespace platform {

QString displayProblem(const DisplayFacts& facts, const QString& startCommand) {
    const QString virtualDisplay = QStringLiteral("; sin pantalla, arránquelo con: xvfb-run -a ") + startCommand;
    if (facts.display.isEmpty() && facts.wayland)
        return QStringLiteral(
            "Velnora necesita X11 o XWayland y esta sesión Wayland no ofrece ninguno (DISPLAY no está "
            "definido); active XWayland en su escritorio o inicie una sesión X11.");
    if (facts.display.isEmpty())
        return QStringLiteral("Velnora necesita una pantalla gráfica y no hay ninguna (DISPLAY no está definido)") +
               virtualDisplay;
    if (!facts.displayOpens)
        return QStringLiteral("Velnora necesita una pantalla gráfica y no puede abrir la pantalla %1 (DISPLAY)")
                   .arg(facts.display) +
               virtualDisplay;
    return {};
}

QString startCommand(const QString& executable, const QString& program) {
    const QString buildFolder = QStringLiteral(VELNORA_BUILD_DIR "/");
    if (executable.startsWith(buildFolder)) return QStringLiteral(VELNORA_SOURCE_DIR "/scripts/run");
    return program;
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

void configureApplication(QApplication& app) {
    keepNoSettingsFiles();
    accessibility::installAccessibleObjects();

    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The windows were laid out for these fonts; Liberation has the same metrics. Where it is
    // missing, the stand-ins keep the kind: Arimo has Arial's metrics too, and the report's columns
    // need a fixed-pitch face whatever is installed.
    const QStringList arialLike{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), arialLike);
    QFont::insertSubstitutions(QStringLiteral("Arial"), arialLike);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
}

}  // namespace platform
