// The main window in a program of its own, made, held and ended as velnora-window holds it, for the
// tests that watch it as another program would. Once the window is up and active it prints, on one
// line, its X window and the middles of the source pane and of the "Salir" button on the screen, in
// device pixels; it returns what its event loop returns. A folder named as its argument is where
// the Save dialogs open.

#include <QApplication>
#include <QPoint>
#include <QPointF>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <utility>

#include "mainwindow/frmVelnora.h"
#include "platform/AppSetup.h"
#include "support/Controls.h"
#include "support/x11/X11Helpers.h"
#include "textfiles/TextFiles.h"

namespace {

QPoint middleOnScreen(const QWidget& widget) {
    return (QPointF(widget.mapToGlobal(widget.rect().center())) * screenRatio()).toPoint();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::configureApplication(app);
    mainwindow::MainWindowContext context;
    if (argc > 1) {
        const QString folder = QString::fromLocal8Bit(argv[1]);
        context.saveFolderFacts = [folder] { return textfiles::SaveFolderFacts{folder, true, folder}; };
    }
    const auto window = std::make_unique<mainwindow::frmVelnora>(std::move(context));
    if (!showAndWaitUntilActive(window.get())) return 2;
    const QPoint pane = middleOnScreen(*control<QWidget>(*window, QStringLiteral("txtOrigen")));
    const QPoint exit = middleOnScreen(*control<QPushButton>(*window, QStringLiteral("cmdSalir")));
    std::printf("%llu %d %d %d %d\n", static_cast<unsigned long long>(window->winId()), pane.x(), pane.y(), exit.x(),
                exit.y());
    std::fflush(stdout);
    return app.exec();
}
