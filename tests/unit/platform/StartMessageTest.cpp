/*
 * Checks the two texts shown when the program cannot start on a display. appsetup::displayProblem
 * chooses a message from whether X11 and Wayland are present. appsetup::startCommand chooses the
 * command to suggest from the program's path and the name it was started by. Each message is
 * compared as a whole QString, so any change of wording has to be made here too.
 */
#include <gtest/gtest.h>

#include "platform/AppSetup.h"

TEST(StartMessage, SaysWhatIsMissingAndHowToStartWithoutADisplay) {
    const QString noDisplay = QStringLiteral(
        "Velnora necesita una pantalla gráfica y no hay ninguna (DISPLAY no está definido); sin pantalla, "
        "arránquelo con: xvfb-run -a velnora");
    // An empty QString as the expected message means the display can be used: with X11 present the
    // answer is empty whether or not Wayland is there too.
    struct Case { bool x11, wayland; QString message; };
    const Case cases[] = {
        {true, false, {}},
        {true, true, {}},  // XWayland
        {false, false, noDisplay},
        {false, true,
         QStringLiteral("Velnora necesita X11 o XWayland y esta sesión Wayland no ofrece ninguno (DISPLAY no está "
                        "definido); active XWayland en su escritorio o inicie una sesión X11.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appsetup::displayProblem(c.x11, c.wayland, QStringLiteral("velnora")), c.message)
            << c.x11 << c.wayland;
}

TEST(StartMessage, NamesTheRunScriptOnlyForAProgramInItsBuildFolder) {
    EXPECT_EQ(appsetup::startCommand(QStringLiteral("/usr/bin/velnora"), QStringLiteral("velnora")),
              QStringLiteral("velnora"));
    EXPECT_EQ(appsetup::startCommand(QStringLiteral("/opt/velnora/bin/velnora"), QStringLiteral("/opt/velnora/bin/velnora")),
              QStringLiteral("/opt/velnora/bin/velnora"));
    // A binary under the build folder is answered with the source tree's run script. The two
    // installed paths get back the name they were started by, the relative "velnora" included.
    EXPECT_EQ(appsetup::startCommand(QStringLiteral(VELNORA_BUILD_DIR "/src/app/velnora"), QStringLiteral("./velnora")),
              QStringLiteral(VELNORA_SOURCE_DIR "/scripts/run"));
}
