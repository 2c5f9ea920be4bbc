// velnora-window: the window program, started by velnora. It shows the splash, which hands over to
// the main window; a file named after the program's name is then loaded into the upper pane.

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/FileToOpen.h"
#include "mainwindow/frmVelnora.h"
#include "platform/AppSetup.h"
#include "startup/frmSplash.h"

int main(int argc, char* argv[]) {
    QString why;
    if (!platform::prepareDisplay(why, QString::fromLocal8Bit(argv[0]))) {
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        return 1;
    }
    const QByteArray fileToOpen = app::fileToOpen(argc, argv);
    QApplication app(argc, argv);
    platform::configureApplication(app);

    std::unique_ptr<mainwindow::frmVelnora> mainWindow;
    auto* splash = new startup::frmSplash([&mainWindow, fileToOpen] {
        mainWindow = std::make_unique<mainwindow::frmVelnora>();
        mainWindow->show();
        // Once the window is up, so that a message has its window to stand on: first what a save
        // cut short by a kill left, then the file named at start.
        QTimer::singleShot(0, mainWindow.get(), [&mainWindow, fileToOpen] {
            mainWindow->reportInterruptedSaves();
            if (!fileToOpen.isEmpty()) mainWindow->openSourceFile(fileToOpen);
        });
    });
    splash->show();
    return app.exec();
}
