// velnora-window: the window program, started by velnora. It shows the splash, which hands over to
// the main window; a file named after the program's name is then loaded into the upper pane.

#include <QApplication>
#include <QFile>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "mainwindow/frmVelnora.h"
#include "platform/AppSetup.h"
#include "startup/frmSplash.h"

int main(int argc, char* argv[]) {
    QString why;
    if (!platform::prepareDisplay(why, QString::fromLocal8Bit(argv[0]))) {
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        return 1;
    }
    // Taken before the toolkit reads its own options from the arguments.
    const QString fileToOpen = argc > 1 ? QFile::decodeName(argv[1]) : QString();
    QApplication app(argc, argv);
    platform::configureApplication(app);

    std::unique_ptr<mainwindow::frmVelnora> mainWindow;
    auto* splash = new startup::frmSplash([&mainWindow, fileToOpen] {
        mainWindow = std::make_unique<mainwindow::frmVelnora>();
        mainWindow->show();
        if (fileToOpen.isEmpty()) return;
        // Once the window is up, so that a message about the file has its window to stand on.
        QTimer::singleShot(0, mainWindow.get(), [&mainWindow, fileToOpen] { mainWindow->openSourceFile(fileToOpen); });
    });
    splash->show();
    return app.exec();
}
