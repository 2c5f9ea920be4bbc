// The main window on a real X server while another program drags its data onto a pane and drops it
// there: a file loads and text goes in where it was dropped; a program that never sends what it
// dropped does not hold the window, which goes on taking keys, and the drop ends in the "Error!" box,
// not taken (so that a program that moves what it drags keeps it).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>

#include "controls/TextBox.h"
#include "mainwindow/frmVelnora.h"
#include "support/ModalScript.h"
#include "support/mainwindow/MainWindowFixture.h"
#include "support/x11/DragSource.h"
#include "support/x11/X11Helpers.h"
#include "system/clipboard/SystemClipboardReader.h"

using namespace std::chrono_literals;

namespace {

class DropOnScreen : public MainWindowTest {
protected:
    // A window that reads through the system's reader with `silence` as its time-out.
    void SetUp() override {
        MainWindowTest::SetUp();
        reader = std::make_unique<clipboard::SystemClipboardReader>(1500ms);
        open({.clipboard = reader.get()});
        ASSERT_TRUE(waitUntil([&] { return pane("txtOrigen")->hasFocus(); }));
    }

    // Drags onto the middle of the pane and drops there, once the window has accepted the drag.
    bool dropOnto(DragSource& source, controls::TextBox* pane) {
        const QPoint middle = pane->viewport()->mapToGlobal(pane->viewport()->rect().center());
        source.enter(static_cast<std::uint32_t>(window->winId()), (QPointF(middle) * screenRatio()).toPoint());
        if (!waitUntil([&] { return source.answered(); }) || !source.accepted()) return false;
        source.drop();
        return true;
    }

    std::unique_ptr<clipboard::SystemClipboardReader> reader;
};

}  // namespace

TEST_F(DropOnScreen, ADroppedFileLoadsAndDroppedTextGoesIn) {
    QTemporaryDir folder;
    const QString notes = folder.filePath(QStringLiteral("notas.txt"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("uno\ndos\n");
    file.close();

    controls::TextBox* source = pane("txtOrigen");
    source->setText("antes");
    DragSource fileManager({{"text/uri-list", QUrl::fromLocalFile(notes).toEncoded() + "\r\n"},
                            {"UTF8_STRING", notes.toUtf8()}},
                           {});
    ASSERT_TRUE(dropOnto(fileManager, source));
    EXPECT_TRUE(waitUntil([&] { return source->text() == "uno\r\ndos"; })) << source->text();
    EXPECT_TRUE(waitUntil([&] { return fileManager.finished(); }));
    EXPECT_TRUE(fileManager.taken());

    source->setText("");
    DragSource editor({{"UTF8_STRING", "texto suelto"}}, {});
    ASSERT_TRUE(dropOnto(editor, source));
    EXPECT_TRUE(waitUntil([&] { return source->text() == "texto suelto"; })) << source->text();
    EXPECT_TRUE(waitUntil([&] { return editor.finished(); }));
    EXPECT_TRUE(editor.taken());
}

// The drop is read while the window runs on: the test types, as a user would, from a timer that
// fires while the drop is still being read.
TEST_F(DropOnScreen, AProgramThatNeverSendsItsDropHoldsNeitherTheWindowNorThePane) {
    controls::TextBox* source = pane("txtOrigen");
    source->setText("ab");
    source->moveCursor(QTextCursor::End);
    DragSource silent({{"text/uri-list", "file:///tmp/nunca.txt\r\n"}, {"UTF8_STRING", "nunca"}},
                      {.silent = true});
    bool typed = false;
    bool typedWhileReading = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, &user, [&] {
        if (typed || silent.owner().requests() == 0) return;
        typed = true;
        typedWhileReading = xdotool({"type", "x"}) && waitUntil([&] { return source->text() == "abx"; }, 1000) &&
                            !silent.finished();
    });
    user.start(10);
    BoxSeen seen;
    ModalScript script;
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    ASSERT_TRUE(dropOnto(silent, source));
    ASSERT_TRUE(waitUntil([&] { return script.finished(); }));
    EXPECT_TRUE(typedWhileReading) << source->text();
    EXPECT_EQ(seen.title, QStringLiteral("Error!"));
    EXPECT_EQ(seen.text, QStringLiteral("El programa del que viene lo arrastrado no respondió; no se soltó nada."));
    EXPECT_TRUE(silent.finished());
    EXPECT_FALSE(silent.taken()) << "a program that moves what it drags keeps it";
    EXPECT_EQ(source->text(), "abx");
    EXPECT_EQ(silent.owner().requests(), 1);
}
