// The main window on a real X server while another program drags its data onto a pane and drops it
// there: a file loads and text goes in where it was dropped; a program that never sends what it
// dropped does not hold the window, which goes on taking keys, and the drop ends in the "Error!" box,
// not taken (so that a program that moves what it drags keeps it). While a drop waits for its data,
// whatever the user does (another drag, a change of the pane, a box) leaves every program that
// dragged told of its drop, and a pane that changed meanwhile takes nothing.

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
#include <functional>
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

// Runs `act` once, as a user would, from the window's events, when `source`'s data has been asked
// for: while its drop waits.
class WhileTheDropWaits {
public:
    WhileTheDropWaits(const DragSource& source, std::function<void()> act) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, &source, act = std::move(act)] {
            if (acted_ || source.owner().requests() == 0) return;
            acted_ = true;
            act();
        });
        timer_.start(10);
    }
    bool acted() const { return acted_; }

private:
    QTimer timer_;
    bool acted_ = false;
};

const QString NoAnswerText = QStringLiteral("El programa del que viene lo arrastrado no respondió; no se soltó nada.");
const QString BusyText =
    QStringLiteral("No se pudo leer lo arrastrado porque todavía se está leyendo otro contenido; no se soltó nada.");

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
    EXPECT_EQ(seen.text, NoAnswerText);
    EXPECT_TRUE(silent.finished());
    EXPECT_FALSE(silent.taken()) << "a program that moves what it drags keeps it";
    EXPECT_EQ(source->text(), "abx");
    EXPECT_EQ(silent.owner().requests(), 1);
}

// A second program drags onto the pane while the first one's drop waits for its data, and drops: its
// drop is refused at once, and said so in the drop's own words; the first one's drop ends at the
// reader's time-out. Each program hears of its own drop.
TEST_F(DropOnScreen, EachOfTwoProgramsThatDropOneAfterTheOtherHearsOfItsOwnDrop) {
    controls::TextBox* source = pane("txtOrigen");
    DragSource first({{"UTF8_STRING", "primero"}}, {.silent = true});
    std::unique_ptr<DragSource> second;
    bool secondDropped = false;
    const WhileTheDropWaits user(first, [&] {
        second = std::make_unique<DragSource>(QList<SelectionOwner::Target>{{"UTF8_STRING", "segundo"}},
                                              SelectionOwner::Behaviour{});
        secondDropped = dropOnto(*second, source);
    });
    BoxSeen seen[2];
    ModalScript script;
    script.answerBox(QStringLiteral("Aceptar"), &seen[0]).answerBox(QStringLiteral("Aceptar"), &seen[1]);
    ASSERT_TRUE(dropOnto(first, source));
    ASSERT_TRUE(waitUntil([&] { return script.finished(); })) << script.unexpected().join(u'|').toStdString();
    ASSERT_TRUE(secondDropped);
    EXPECT_TRUE(waitUntil([&] { return first.finished() && second->finished(); }))
        << "the first " << first.finished() << ", the second " << second->finished();
    EXPECT_FALSE(first.taken());
    EXPECT_FALSE(second->taken());
    EXPECT_EQ(QStringList({seen[0].text, seen[1].text}).count(BusyText), 1) << seen[0].text.toStdString();
    EXPECT_EQ(QStringList({seen[0].text, seen[1].text}).count(NoAnswerText), 1) << seen[1].text.toStdString();
    EXPECT_EQ(source->text(), "");
}

// Another program starts a drag (and takes XDND's selection) while a drop waits for its data: the
// newer program's data never goes in for the older drop, which is asked of its own program alone.
TEST_F(DropOnScreen, ANewerDragsDataIsNotTakenForAnOlderDrop) {
    controls::TextBox* source = pane("txtOrigen");
    // Its only text is plain text: after its first answer (no UTF-8) the reader would ask again.
    DragSource older({{"text/plain", "anterior"}}, {.held = true});
    std::unique_ptr<DragSource> newer;
    const WhileTheDropWaits user(older, [&] {
        newer = std::make_unique<DragSource>(QList<SelectionOwner::Target>{{"text/plain", "posterior"}},
                                             SelectionOwner::Behaviour{});
        ASSERT_TRUE(newer->owner().owns());
        older.owner().release();
    });
    BoxSeen seen;
    ModalScript script;
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    ASSERT_TRUE(dropOnto(older, source));
    ASSERT_TRUE(waitUntil([&] { return older.finished(); }));
    EXPECT_FALSE(older.taken());
    EXPECT_TRUE(waitUntil([&] { return script.finished(); })) << script.unexpected().join(u'|').toStdString();
    EXPECT_EQ(seen.text, NoAnswerText);
    EXPECT_EQ(newer->owner().requests(), 0);
    EXPECT_EQ(source->text(), "");
}

// The result pane changes while a drop on it waits for its data (Encriptar writes it, or a key is
// typed there): the data that comes then does not go in, and the program that dragged hears that the
// drop was not taken.
TEST_F(DropOnScreen, ADropOnAPaneThatChangedMeanwhileIsNotTaken) {
    controls::TextBox* result = pane("txtResultado");
    const std::function<void()> changes[] = {
        [&] { button("cmdEncriptar")->click(); },
        [&] {
            const QPoint corner = result->viewport()->mapToGlobal(QPoint(5, 5));
            ASSERT_TRUE(xdotool(QStringList{"mousemove"} + screenPoint(corner) + QStringList{"click", "1"}));
            ASSERT_TRUE(xdotool({"type", "x"}));
            ASSERT_TRUE(waitUntil([&] { return !result->text().empty(); }));
        },
    };
    for (const auto& change : changes) {
        pane("txtOrigen")->setText("abc");
        result->setText("");
        DragSource slow({{"UTF8_STRING", "suelto"}}, {.held = true});
        std::string changed;
        const WhileTheDropWaits user(slow, [&] {
            change();
            changed = result->text();
            slow.owner().release();
        });
        ASSERT_TRUE(dropOnto(slow, result));
        ASSERT_TRUE(waitUntil([&] { return slow.finished(); }));
        EXPECT_TRUE(user.acted());
        EXPECT_FALSE(slow.taken());
        EXPECT_FALSE(changed.empty());
        EXPECT_EQ(result->text(), changed);
    }
}

// A box opened while a drop waits (Encriptar on an empty pane) does not hold the drop: the data that
// comes while the box is up goes in, and the program that dragged hears of it then.
TEST_F(DropOnScreen, ABoxOpenedWhileADropWaitsDoesNotHoldIt) {
    controls::TextBox* result = pane("txtResultado");
    DragSource slow({{"UTF8_STRING", "suelto"}}, {.held = true});
    bool finishedUnderTheBox = false;
    BoxSeen seen;
    ModalScript script;
    script.onBox([&](QWidget&) {
        slow.owner().release();
        finishedUnderTheBox = waitUntil([&] { return slow.finished(); });
    });
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    const WhileTheDropWaits user(slow, [&] { button("cmdEncriptar")->click(); });
    ASSERT_TRUE(dropOnto(slow, result));
    ASSERT_TRUE(waitUntil([&] { return script.finished(); })) << script.unexpected().join(u'|').toStdString();
    EXPECT_TRUE(finishedUnderTheBox);
    EXPECT_EQ(seen.title, QStringLiteral("Error!"));
    EXPECT_TRUE(slow.taken());
    EXPECT_EQ(result->text(), "suelto");
}
