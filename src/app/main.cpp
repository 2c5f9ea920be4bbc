// Velnora: starts the application with the splash window, which hands over to the main window.

#include <QApplication>
#include <cstdio>
#include <memory>

#include "mainwindow/frmVelnora.h"
#include "platform/AppSetup.h"
#include "startup/frmSplash.h"

int main(int argc, char* argv[]) {
    QString why;
    if (!appsetup::prepareDisplay(why, QString::fromLocal8Bit(argv[0]))) {
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    appsetup::configure(app);

    std::unique_ptr<frmVelnora> mainWindow;
    auto* splash = new frmSplash([&mainWindow] {
        mainWindow = std::make_unique<frmVelnora>();
        mainWindow->show();
    });
    splash->show();
    return app.exec();
}
