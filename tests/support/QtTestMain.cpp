// Runs the tests inside a QApplication. Widget tests run on the offscreen platform unless the
// caller chose one (the real-window tests are started on an X server).

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/AppSetup.h"

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test program has a fresh, empty configuration folder of its own, so no test starts where
    // another left off and a test can see that the program writes nothing there.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::configureApplication(app);
    return RUN_ALL_TESTS();
}
