// The main window on a real X server: it is placed once, centred, and after every file dialog and
// message box the keyboard is back where it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <string>

#include "controls/TextBox.h"
#include "mainwindow/frmVelnora.h"
#include "support/Controls.h"
#include "support/about/AboutFakes.h"
#include "support/ModalScript.h"
#include "support/x11/X11Helpers.h"
#include "textfiles/TextFiles.h"

namespace {

// Types `text` and then `key` through the X server, which sends them to the window that the window
// manager holds active: that must be `window`.
void typeThroughServer(QWidget& window, const QString& text, const QString& key = QStringLiteral("Return")) {
    const QString id = QString::number(window.winId());
    // As a user waits to see the window take the keyboard: the window manager holds it active, and
    // the X server has given it the focus (which Qt tells as the window's activation).
    ASSERT_TRUE(waitUntil([&] { return activeX11Window() == id && window.isActiveWindow(); }))
        << window.metaObject()->className() << " is not active; the window manager holds "
        << activeX11Window().toStdString();
    if (!text.isEmpty()) {
        ASSERT_TRUE(xdotool({"type", "--delay", "0", text}));
    }
    ASSERT_TRUE(xdotool({"key", key}));
}

// Whether the window manager holds `window` active.
bool heldActive(const QWidget& window) { return activeX11Window() == QString::number(window.winId()); }

// A key typed right after a window of the program closed goes to the window under it at once, but
// where the window manager hands the keyboard back later whatever the program asks
// (X11_FOCUS_RETURNS_LATE=1, see run-in-compositor.sh): there the user's next key waits for it.
void waitWhereTheKeyboardReturnsLate(const QWidget& window) {
    if (qEnvironmentVariable("X11_FOCUS_RETURNS_LATE") == QLatin1String("1")) {
        ASSERT_TRUE(waitUntil([&] { return heldActive(window); }))
            << "the window manager holds " << activeX11Window().toStdString();
    }
}

}  // namespace

// A box sits centred over the window it belongs to, frame and all, as the system's boxes do.
TEST(MainWindowOnScreen, ABoxIsCentredOverTheWindow) {
    mainwindow::frmVelnora window;
    ASSERT_TRUE(showAndWaitUntilActive(&window));
    QRect owner, box;
    ModalScript script;
    script.onBox([&](QWidget& shown) {
        // Where the window manager put it, once the screen shows it.
        ASSERT_TRUE(waitUntilOnScreen(shown));
        owner = frameOnScreen(window);
        box = frameOnScreen(shown);
        typeThroughServer(shown, QString());
    });
    ASSERT_TRUE(xdotool({"key", "alt+e"}));  // Encriptar, with nothing to encrypt: "Error!"
    ASSERT_TRUE(waitUntil([&] { return script.finished(); })) << script.unexpected().join(u'|').toStdString();
    EXPECT_LE((owner.center() - box.center()).manhattanLength(), 2)
        << "the box's centre " << box.center().x() << "," << box.center().y() << ", the window's "
        << owner.center().x() << "," << owner.center().y();
}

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
        // Archivo, Guardar texto Original, from the keyboard: a window manager may leave a window
        // that opens without a user's key or click before it without the focus (fluxbox does).
        ASSERT_TRUE(xdotool({"key", "alt+a", "o"}));
        ASSERT_TRUE(waitUntil([&] { return script.finished(); }, 15000))
            << script.unexpected().join(u'|').toStdString();
        ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("nota%1.txt").arg(cycle))));

        EXPECT_TRUE(waitUntil([&] { return window.isActiveWindow() && source->hasFocus(); }));
        EXPECT_TRUE(waitUntil([&] { return heldActive(window); }))
            << "the window manager holds " << activeX11Window().toStdString();
    }
    window.hide();
}

// The About window opens with the keyboard where Enter closes it; Enter, the keypad's Enter and
// Esc close it and open no link. A key typed at once after it closed lands in the pane that had the
// keyboard, and the window manager holds the main window active again.
TEST(MainWindowOnScreen, TheAboutWindowClosesOnEnterAndEscAndTheKeyboardIsBackAtOnce) {
    RecordingMusic sound;
    RecordingLinks links;
    mainwindow::frmVelnora window({.about = fakeAboutContext(sound, links)});
    ASSERT_TRUE(showAndWaitUntilActive(&window));
    controls::TextBox* source = control<controls::TextBox>(window, QStringLiteral("txtOrigen"));
    ASSERT_TRUE(source->hasFocus());

    std::string typed;
    for (const QString& key : {QStringLiteral("Return"), QStringLiteral("KP_Enter"), QStringLiteral("Escape")}) {
        SCOPED_TRACE(key.toStdString());
        ModalScript script;
        script.onBox([&](QWidget& about) { typeThroughServer(about, QString(), key); });
        control<QAction>(window, QStringLiteral("mnuAcerca"))->trigger();
        ASSERT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();

        waitWhereTheKeyboardReturnsLate(window);
        typed += 'x';
        ASSERT_TRUE(xdotool({"type", "x"}));
        EXPECT_TRUE(waitUntil([&] { return source->text() == typed; })) << source->text();
        EXPECT_TRUE(waitUntil([&] { return heldActive(window); }))
            << "the window manager holds " << activeX11Window().toStdString();
    }
    EXPECT_TRUE(links.opened.empty());
    window.hide();
}

// A file dialog closed with Esc gives the keyboard back to the window, where the next Esc asks
// whether to leave the program.
TEST(MainWindowOnScreen, TheFirstEscAfterACancelledSaveAsksToLeave) {
    QTemporaryDir folder;
    mainwindow::frmVelnora window(
        {.saveFolderFacts = [&] { return textfiles::SaveFolderFacts{folder.path(), true, folder.path()}; }});
    ASSERT_TRUE(showAndWaitUntilActive(&window));
    control<controls::TextBox>(window, QStringLiteral("txtOrigen"))->setText("texto");

    {
        ModalScript cancel;
        cancel.onFileDialog([&](QFileDialog& dialog) { typeThroughServer(dialog, QString(), QStringLiteral("Escape")); });
        ASSERT_TRUE(xdotool({"key", "alt+a", "o"}));  // Archivo, Guardar texto Original
        ASSERT_TRUE(waitUntil([&] { return cancel.finished(); }, 15000))
            << cancel.unexpected().join(u'|').toStdString();
    }

    BoxSeen question;
    ModalScript stay;
    stay.answerBox(QStringLiteral("No"), &question);
    waitWhereTheKeyboardReturnsLate(window);
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(waitUntil([&] { return question.shown; }));
    EXPECT_TRUE(waitUntil([&] { return stay.finished(); })) << stay.unexpected().join(u'|').toStdString();
    EXPECT_EQ(question.title, QStringLiteral("Confirmar"));
    EXPECT_TRUE(window.isVisible());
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

