// The main window on a real X server while another program owns the clipboard: a paste asks once
// and the window goes on taking keys while the owner is silent; what an owner gives arrives; a
// silent owner ends in the "Error!" box with nothing pasted; the program's own content is pasted at
// once; the result pane's Cortar keeps the owner's other formats.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QEvent>
#include <QLatin1String>
#include <QMenu>
#include <QMimeData>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "controls/TextBox.h"
#include "mainwindow/frmVelnora.h"
#include "support/ModalScript.h"
#include "support/mainwindow/MainWindowFixture.h"
#include "support/x11/SelectionOwner.h"
#include "support/x11/X11Helpers.h"
#include "system/clipboard/ClipboardReader.h"
#include "system/clipboard/SystemClipboardReader.h"

using namespace std::chrono_literals;

namespace {

class ClipboardOnScreen : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(waitUntil([&] { return pane("txtOrigen")->hasFocus(); }));
    }

    // Whether a read asked by the window's panes is pending.
    bool pending() const { return pane("txtOrigen")->clipboardReader().pending(); }

    // A fresh window that reads through the system's reader with its own time-out in place of the
    // program's.
    void readWithSilence(std::chrono::milliseconds silence) {
        close();
        reader = std::make_unique<clipboard::SystemClipboardReader>(silence);
        open({.clipboard = reader.get()});
        ASSERT_TRUE(waitUntil([&] { return pane("txtOrigen")->hasFocus(); }));
    }

    // Right-clicks the pane through the server and chooses the context menu's "Pegar" once the menu
    // is open (from a timer: the menu runs its own loop until it closes).
    bool pasteFromContextMenu(controls::TextBox* pane) {
        auto* chooser = new QTimer(window.get());
        QObject::connect(chooser, &QTimer::timeout, chooser, [chooser] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            chooser->deleteLater();
            chooser->stop();
            menu->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
            menu->close();
        });
        chooser->start(10);
        return clickThroughServer(pane, 3) && waitUntil([&] { return !QApplication::activePopupWidget(); });
    }

    static bool clickThroughServer(QWidget* widget, int button) {
        return xdotool(QStringList{QStringLiteral("mousemove")} +
                       screenPoint(widget->mapToGlobal(widget->rect().center())) +
                       QStringList{QStringLiteral("click"), QString::number(button)});
    }

    std::unique_ptr<clipboard::SystemClipboardReader> reader;
};

}  // namespace

TEST_F(ClipboardOnScreen, ASilentOwnerIsAskedOnceAndTheWindowGoesOnTakingKeys) {
    // Keys reach the window in the order they were sent; a click may be held by the window manager
    // first, so the clicks of both pastes are waited for.
    struct Way {
        const char* name;
        const char* selection;
        std::function<bool()> paste;
        bool click;
    };
    const Way ways[] = {
        {"Ctrl+V", "CLIPBOARD", [] { return xdotool({"key", "ctrl+v"}); }, false},
        {"Shift+Insert", "CLIPBOARD", [] { return xdotool({"key", "shift+Insert"}); }, false},
        {"Pegar", "CLIPBOARD", [this] { return clickThroughServer(button("cmdPegar"), 1); }, true},
        {"the middle button", "PRIMARY", [this] { return clickThroughServer(pane("txtOrigen"), 2); }, true},
        {"the context menu", "CLIPBOARD", [this] { return pasteFromContextMenu(pane("txtOrigen")); }, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        readWithSilence(1h);
        controls::TextBox* source = pane("txtOrigen");
        source->setText("ab");
        source->moveCursor(QTextCursor::End);
        SelectionOwner owner(way.selection, {{"UTF8_STRING", "nunca"}}, {.silent = true});
        ASSERT_TRUE(owner.owns());

        ArrivingEvents clicks(QEvent::MouseButtonRelease);
        ASSERT_TRUE(way.paste());
        ASSERT_TRUE(way.paste());  // joins the read that is pending: the owner is not asked again
        if (way.click) {
            ASSERT_TRUE(clicks.waitFor(2));
        }
        ASSERT_TRUE(waitUntil([&] { return owner.requests() > 0; }));
        ASSERT_TRUE(xdotool({"type", "x"}));
        EXPECT_TRUE(waitUntil([&] { return source->text() == "abx"; })) << source->text();
        EXPECT_TRUE(source->hasFocus());
        EXPECT_TRUE(pending());
        EXPECT_EQ(owner.requests(), 1);
    }

    // And the window closes.
    readWithSilence(1h);
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", "nunca"}}, {.silent = true});
    ASSERT_TRUE(xdotool({"key", "ctrl+v"}));
    ASSERT_TRUE(waitUntil([&] { return owner.requests() > 0; }));
    ModalScript script;
    script.answerBox(QStringLiteral("Sí"));
    ASSERT_TRUE(xdotool({"key", "Escape"}));  // Salir
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }));
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(pending());
}

TEST_F(ClipboardOnScreen, WhatTheOwnerGivesArrivesInThePane) {
    QByteArray big(10 << 20, 'z');  // sent in parts
    struct Case {
        const char* what;
        QByteArray utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"a short text", "a\xC3\xB1\xE2\x82\xAC\xCE\xA9\nfin", "a\xF1\x80?\r\nfin"},
        {"a text decomposed", "e\xCC\x81", "\xE9"},
        {"ten megabytes", big, std::string(7000 - 2, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controls::TextBox* source = pane("txtOrigen");
        source->setText("ab");
        source->moveCursor(QTextCursor::End);
        SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", c.utf8}});
        ASSERT_TRUE(owner.owns());
        ASSERT_TRUE(xdotool({"key", "ctrl+v"}));
        EXPECT_TRUE(waitUntil([&] { return source->text() == "ab" + c.bytes; }, 20000)) << source->text().size();
    }
}

TEST_F(ClipboardOnScreen, ASilentOwnerEndsInTheErrorBoxWithNothingPasted) {
    readWithSilence(300ms);
    controls::TextBox* source = pane("txtOrigen");
    source->setText("ab");
    source->selectAll();
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", "nunca"}}, {.silent = true});
    ASSERT_TRUE(owner.owns());
    BoxSeen seen;
    ModalScript script;
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    ASSERT_TRUE(xdotool({"key", "ctrl+v"}));
    ASSERT_TRUE(waitUntil([&] { return script.finished(); }));
    EXPECT_EQ(seen.title, QStringLiteral("Error!"));
    EXPECT_EQ(seen.text, QStringLiteral("El portapapeles no respondió; no se pegó nada."));
    EXPECT_EQ(source->text(), "ab");
    EXPECT_EQ(source->selLength(), 2);
    EXPECT_FALSE(pending());
}

TEST_F(ClipboardOnScreen, TheProgramsOwnContentIsPastedAtOnce) {
    controls::TextBox* source = pane("txtOrigen");
    source->setText("ab");
    source->selectAll();
    button("cmdCopiar")->click();
    ASSERT_TRUE(QApplication::clipboard()->ownsClipboard());
    source->moveCursor(QTextCursor::End);
    QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(source->text(), "abab");  // within the key's handling
    EXPECT_FALSE(pending());
}

// Another program takes the clipboard just after this one copied, and the paste comes before Qt
// has heard of it: the X server, not Qt's belief, decides that the content is the other
// program's, so the paste waits on that program off the window's thread and pastes nothing old.
TEST_F(ClipboardOnScreen, AClipboardTakenBeforeQtKnowsIsReadFromItsNewOwner) {
    readWithSilence(1h);
    controls::TextBox* source = pane("txtOrigen");
    source->setText("ab");
    source->selectAll();
    button("cmdCopiar")->click();
    ASSERT_TRUE(QApplication::clipboard()->ownsClipboard());
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", "nunca"}}, {.silent = true});
    ASSERT_TRUE(owner.owns());
    ASSERT_TRUE(QApplication::clipboard()->ownsClipboard());  // Qt has not heard yet
    source->moveCursor(QTextCursor::End);
    QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(pending());
    EXPECT_EQ(source->text(), "ab");
    EXPECT_TRUE(waitUntil([&] { return owner.requests() == 1; }));
}

TEST_F(ClipboardOnScreen, ResultCutKeepsTheOwnersOtherFormats) {
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", "ajeno"},
                                       {"image/png", "no es una imagen"},
                                       {"application/x-velnora-test", "datos"}});
    ASSERT_TRUE(owner.owns());
    controls::TextBox* result = pane("txtResultado");
    result->setText("x\r\ny");
    result->selectAll();
    button("cmdCortar2")->click();
    // Done when the read has come back and the program owns the clipboard again (Qt may still
    // believe it owns it from an earlier test until it hears of the owner above); the selection
    // goes then.
    ASSERT_TRUE(waitUntil([&] { return !pending() && QApplication::clipboard()->ownsClipboard(); }));
    EXPECT_EQ(result->text(), "");
    const QMimeData* now = QApplication::clipboard()->mimeData();
    EXPECT_EQ(now->text(), QStringLiteral("x\ny"));
    EXPECT_EQ(now->data(QStringLiteral("image/png")), QByteArray("no es una imagen"));
    EXPECT_EQ(now->data(QStringLiteral("application/x-velnora-test")), QByteArray("datos"));
    EXPECT_FALSE(owner.targetsAsked().contains(QStringLiteral("UTF8_STRING")));
}
