/*
 * Checks the start-up message for a missing display and the command it tells the user to run.
 * displayProblem gets the DISPLAY value, whether that display opens and whether the session is
 * Wayland. A display that opens gives an empty message. startCommand gives the program's name as
 * it was typed, unless the program sits in its build folder.
 */
#include <gtest/gtest.h>

#include <QString>

#include "platform/AppSetup.h"

TEST(StartMessage, SaysWhatIsMissingAndHowToStartWithoutADisplay) {
    const QString howToStart = QStringLiteral("; sin pantalla, arránquelo con: xvfb-run -a velnora");
    struct Case { QString display; bool opens, wayland; QString message; };
    // Only the X11 cases end with the xvfb-run hint. An unset DISPLAY in a Wayland session asks
    // for XWayland or an X11 session instead.
    const Case cases[] = {
        {QStringLiteral(":0"), true, false, {}},
        {QStringLiteral(":0"), true, true, {}},  // XWayland
        {{}, false, false,
         QStringLiteral("Velnora necesita una pantalla gráfica y no hay ninguna (DISPLAY no está definido)") + howToStart},
        {QStringLiteral(":99"), false, false,
         QStringLiteral("Velnora necesita una pantalla gráfica y no puede abrir la pantalla :99 (DISPLAY)") + howToStart},
        {{}, false, true,
         QStringLiteral("Velnora necesita X11 o XWayland y esta sesión Wayland no ofrece ninguno (DISPLAY no está "
                        "definido); active XWayland en su escritorio o inicie una sesión X11.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::displayProblem({c.display, c.opens, c.wayland}, QStringLiteral("velnora")), c.message)
            << c.display.toStdString() << c.wayland;
}

TEST(StartMessage, NamesTheRunScriptOnlyForAProgramInItsBuildFolder) {
    EXPECT_EQ(platform::startCommand(QStringLiteral("/usr/bin/velnora"), QStringLiteral("velnora")),
              QStringLiteral("velnora"));
    // An installed program started by its full path keeps that whole path as the command.
    const QString installed = QStringLiteral("/opt/velnora/bin/velnora");
    EXPECT_EQ(platform::startCommand(installed, installed), installed);
    EXPECT_EQ(platform::startCommand(QStringLiteral(VELNORA_BUILD_DIR "/src/app/velnora"), QStringLiteral("./velnora")),
              QStringLiteral(VELNORA_SOURCE_DIR "/scripts/run"));
}
