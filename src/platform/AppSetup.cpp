#include "platform/AppSetup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace appsetup {

bool prepareDisplay(QString& why) {
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool hasX11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool hasWayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!platformChosen && hasWayland && hasX11) qputenv("QT_QPA_PLATFORM", "xcb");
    if (platformChosen || hasX11) return true;
    why = QStringLiteral(
        "Velnora necesita una pantalla gráfica y no hay ninguna (DISPLAY no está definido); "
        "sin pantalla, arránquelo con: xvfb-run -a scripts/run");
    return false;
}

void configure(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The windows were laid out for these fonts; Liberation has the same metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

}  // namespace appsetup
