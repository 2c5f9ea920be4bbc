// The main window on a real X server: it is placed once, centred, and after every file dialog and
// message box the keyboard is back where it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "controls/TextBox.h"
#include "mainwindow/frmVelnora.h"
#include "support/Controls.h"
#include "support/ModalScript.h"
#include "support/x11/X11Helpers.h"
#include "textfiles/TextFiles.h"

namespace {

// Types `text` and Enter through the X server, which sends them to the window that the window
// manager holds active: that must be `window`.
void typeThroughServer(QWidget& window, const QString& text) {
    const QString id = QString::number(window.winId());
    ASSERT_TRUE(waitUntil([&] { return activeX11Window() == id; }))
        << window.metaObject()->className() << " is not active; the window manager holds "
        << activeX11Window().toStdString();
    if (!text.isEmpty()) {
        ASSERT_TRUE(xdotool({"type", "--delay", "0", text}));
    }
    ASSERT_TRUE(xdotool({"key", "Return"}));
}

}  // namespace

TEST(MainWindowOnScreen, AfterEachSaveTheWindowAndThePaneHaveTheKeyboardAgain) {
    QTemporaryDir folder;
    mainwindow::frmVelnora window(
        {.saveFolderFacts = [&] { return textfiles::SaveFolderFacts{folder.path(), true, folder.path()}; }});
    ASSERT_TRUE(showAndWaitUntilActive(&window));
    controls::TextBox* source = control<controls::TextBox>(window, QStringLiteral("txtOrigen"));
    source->setText("texto");
    ASSERT_TRUE(source->hasFocus());

    for (int cycle = 0; cycle < 20; ++cycle) {
        SCOPED_TRACE(cycle);
        ModalScript script;
        script.onFileDialog([&](QFileDialog& dialog) { typeThroughServer(dialog, QStringLiteral("nota%1").arg(cycle)); })
            .onBox([&](QWidget& box) { typeThroughServer(box, QString()); });  // "¿Desea crearlo?": Sí
        control<QAction>(window, QStringLiteral("mnuGuardaOriginal"))->trigger();
        ASSERT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
        ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("nota%1.txt").arg(cycle))));

        EXPECT_TRUE(waitUntil([&] { return window.isActiveWindow() && source->hasFocus(); }));
        EXPECT_TRUE(waitUntil([&] { return activeX11Window() == QString::number(window.winId()); }))
            << "the window manager holds " << activeX11Window().toStdString();
    }
    window.hide();
}

// Run on a server without a window manager (see CMakeLists.txt): nobody moves the window after
// the program has placed it.
TEST(MainWindowWithoutWindowManager, AppearsCentredForItsOwnSize) {
    mainwindow::frmVelnora window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = QApplication::primaryScreen()->geometry();
    EXPECT_LE(std::abs(window.geometry().center().x() - screen.center().x()), 1) << window.x();
    EXPECT_LE(std::abs(window.geometry().center().y() - screen.center().y()), 1) << window.y();
    window.hide();
}

