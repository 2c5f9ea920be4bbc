// Velnora: starts the application and shows its first window.

#include <QApplication>
#include <cstdio>

#include "AppSetup.h"
#include "TextBox.h"

int main(int argc, char* argv[]) {
    QString why;
    if (!appsetup::prepareDisplay(why)) {
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    appsetup::configure(app);

    TextBox pane;
    pane.setWindowTitle(QStringLiteral("Velnora"));
    pane.setMaxLength(7000);
    pane.resize(400, 300);
    pane.show();
    return app.exec();
}
