// Runs the tests inside a QApplication. Widget tests run on the offscreen platform unless the
// caller chose one (the real-window tests are started on an X server).

#include <QApplication>
#include <gtest/gtest.h>

#include "AppSetup.h"

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    appsetup::configure(app);
    return RUN_ALL_TESTS();
}
