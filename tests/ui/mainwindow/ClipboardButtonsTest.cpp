#include <gtest/gtest.h>

#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/FakeClipboardReader.h"
#include "support/KeyInput.h"
#include "support/ModalScript.h"
#include "support/TextHelpers.h"
#include "support/mainwindow/MainWindowFixture.h"
#include "system/clipboard/ClipboardReader.h"

namespace {

const QString OtherFormat = QStringLiteral("application/x-velnora-test");

// Another program's clipboard content: some text, a format of its own, and bytes under an image
// format that are no image, with the stand-in that Qt adds for such a format.
void putForeignContent() {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("ajeno"));
    data->setData(OtherFormat, "datos");
    data->setData(QStringLiteral("image/png"), "no es una imagen");
    data->setData(QStringLiteral("application/x-qt-image"), "no es una imagen");
    QApplication::clipboard()->setMimeData(data);
}

bool clipboardHasOtherFormat() { return QApplication::clipboard()->mimeData()->hasFormat(OtherFormat); }

}  // namespace

TEST_F(MainWindowTest, CopyAndPasteButtonsMoveExactBytes) {
    const std::string text = allCodes() + "\r\nfin";
    pane("txtResultado")->setText(text);
    pane("txtResultado")->selectAll();
    button("cmdCopiar2")->click();
    EXPECT_TRUE(pane("txtResultado")->hasFocus());
    EXPECT_EQ(pane("txtResultado")->text(), text);

    pane("txtOrigen")->setText("[]");
    pane("txtOrigen")->setSelStart(1);
    button("cmdPegar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), "[" + text + "]");
    EXPECT_TRUE(pane("txtOrigen")->hasFocus());
}

TEST_F(MainWindowTest, CopyWithNothingSelectedPutsTheEmptyText) {
    putForeignContent();
    pane("txtOrigen")->setText("abc");
    pane("txtOrigen")->setSelStart(1);
    button("cmdCopiar")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    EXPECT_FALSE(clipboardHasOtherFormat());
}

TEST_F(MainWindowTest, ResultCutKeepsOtherFormatsSourceCutRemovesThem) {
    putForeignContent();
    pane("txtResultado")->setText("x\r\ny");
    pane("txtResultado")->selectAll();
    button("cmdCortar2")->click();
    EXPECT_EQ(pane("txtResultado")->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("x\ny"));
    EXPECT_TRUE(clipboardHasOtherFormat());
    const QMimeData* kept = QApplication::clipboard()->mimeData();
    EXPECT_EQ(kept->data(QStringLiteral("image/png")), QByteArray("no es una imagen"));  // the bytes as they were
    EXPECT_FALSE(kept->hasFormat(QStringLiteral("application/x-qt-image")));  // no image conversions offered
    EXPECT_TRUE(pane("txtResultado")->hasFocus());

    putForeignContent();
    pane("txtOrigen")->setText("abc");
    pane("txtOrigen")->setSelStart(1);
    pane("txtOrigen")->setSelLength(1);
    button("cmdCortar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), "ac");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b"));
    EXPECT_FALSE(clipboardHasOtherFormat());
}

TEST_F(MainWindowTest, PasteWithoutTextDeletesTheSelectionAndPasteStopsAtTheLimit) {
    QApplication::clipboard()->clear();
    pane("txtOrigen")->setText("abcdef");
    pane("txtOrigen")->setSelStart(1);
    pane("txtOrigen")->setSelLength(2);
    button("cmdPegar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), "adef");

    QApplication::clipboard()->setText(QString(50, QChar(u'z')));
    pane("txtResultado")->setText(std::string(6990, 'a'));
    pane("txtResultado")->moveCursor(QTextCursor::End);
    button("cmdPegar2")->click();
    EXPECT_EQ(pane("txtResultado")->text(), std::string(6990, 'a') + std::string(10, 'z'));
}

TEST_F(MainWindowTest, SelectButtonsSelectTheWholePane) {
    button("cmdSeleccionar")->click();  // empty pane: only the focus moves
    EXPECT_TRUE(pane("txtOrigen")->hasFocus());
    EXPECT_EQ(pane("txtOrigen")->selLength(), 0);

    pane("txtResultado")->setText("uno\r\ndos");
    button("cmdSeleccionar2")->click();
    EXPECT_TRUE(pane("txtResultado")->hasFocus());
    EXPECT_EQ(pane("txtResultado")->selStart(), 0);
    EXPECT_EQ(pane("txtResultado")->selLength(), 8);
}

// While the clipboard's owner has not answered yet.

namespace {

// The main window reading the clipboard through a reader that answers when the test says.
class PasteTest : public MainWindowTest {
protected:
    void SetUp() override { open({.clipboard = &owner}); }
    FakeClipboardReader owner;
};

}  // namespace

TEST_F(PasteTest, EachPasteAsksOnceAndTheTextGoesWhereTheSelectionIsWhenItComes) {
    controls::TextBox* source = pane("txtOrigen");
    struct Way {
        const char* name;
        std::function<void()> paste;
    };
    const Way ways[] = {
        {"Ctrl+V", [&] { typeKey(source, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier); }},
        {"Shift+Insert", [&] { typeKey(source, Qt::Key_Insert, QString(), Qt::ShiftModifier); }},
        {"Pegar", [&] { button("cmdPegar")->click(); }},
        {"the context menu", [&] {
             const std::unique_ptr<QMenu> menu(source->createStandardContextMenu());
             menu->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        owner.requests.clear();
        source->setText("ab");
        source->setSelStart(1);
        pane("txtResultado")->setText("");
        QSignalSpy changes(source, &controls::TextBox::Change);

        way.paste();
        way.paste();  // takes the place of the first, whose read is pending: no second request
        ASSERT_EQ(owner.requests.size(), 1u);
        EXPECT_EQ(owner.requests[0].mode, clipboard::Mode::Clipboard);
        EXPECT_EQ(owner.requests[0].what, clipboard::Request::What::Text);
        EXPECT_TRUE(source->hasFocus());

        // Meanwhile the window takes keys and clicks.
        typeText(source, QStringLiteral("x"));
        EXPECT_EQ(source->text(), "axb");
        button("cmdEncriptar")->click();
        EXPECT_NE(pane("txtResultado")->text(), "");
        source->setSelLength(1);  // "b"

        owner.answerText(QStringLiteral("Ω\ne\u0301"));
        EXPECT_EQ(source->text(), "ax?\r\n\xE9");
        EXPECT_EQ(changes.count(), 2);
        EXPECT_FALSE(owner.pending());
        way.paste();  // a new read
        EXPECT_EQ(owner.requests.size(), 2u);
        owner.answerText(std::nullopt);
    }
}

TEST_F(PasteTest, AnswerWithoutTextDeletesTheSelectionOnlyForPegarAndAnAnswerStopsAtTheLimit) {
    struct Case {
        const char* way;
        std::function<void()> paste;
        std::optional<QString> answer;
        std::string before;  // bytes 1 and 2 selected
        std::string after;
    };
    controls::TextBox* result = pane("txtResultado");
    const auto pegar = [&] { button("cmdPegar2")->click(); };
    const auto ctrlV = [&] { typeKey(result, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier); };
    const Case cases[] = {
        {"Pegar, no text", pegar, std::nullopt, "abcdef", "adef"},
        {"Ctrl+V, no text", ctrlV, std::nullopt, "abcdef", "abcdef"},
        {"Ctrl+V, empty text", ctrlV, QString(), "abcdef", "adef"},
        {"Pegar, past the limit", pegar, QString(50, u'z'), std::string(6992, 'a'),
         "a" + std::string(10, 'z') + std::string(6989, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        owner.requests.clear();
        result->setText(c.before);
        result->setSelStart(1);
        result->setSelLength(2);
        c.paste();
        owner.answerText(c.answer);
        EXPECT_EQ(result->text(), c.after);
    }
}

TEST_F(PasteTest, APasteWhoseOwnerNeverAnsweredPastesNothingAndSaysSo) {
    pane("txtOrigen")->setText("abc");
    pane("txtOrigen")->selectAll();
    button("cmdPegar")->click();
    BoxSeen seen;
    ModalScript script;
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    owner.timeOut();
    EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
    EXPECT_EQ(seen.title, QStringLiteral("Error!"));
    EXPECT_EQ(seen.text, QStringLiteral("El portapapeles no respondió; no se pegó nada."));
    EXPECT_EQ(pane("txtOrigen")->text(), "abc");
    EXPECT_EQ(pane("txtOrigen")->selLength(), 3);
}

// The context menu's "Pegar" is enabled from what the reader knows without asking the owner.
TEST_F(PasteTest, TheContextMenuAsksNothingToEnablePegar) {
    for (const bool hasText : {false, true}) {
        owner.hasText = hasText;
        const std::unique_ptr<QMenu> menu(pane("txtOrigen")->createStandardContextMenu());
        EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("edit-paste"))->isEnabled(), hasText);
    }
    EXPECT_TRUE(owner.requests.empty());
}

// A paste asked while another is pending takes its place: the owner is asked once, and the text
// goes where the user pasted last.
TEST_F(PasteTest, ALaterPasteTakesThePlaceOfThePendingOne) {
    pane("txtOrigen")->setText("ab");
    pane("txtResultado")->setText("");
    owner.requests.clear();
    button("cmdPegar")->click();
    button("cmdPegar2")->click();
    ASSERT_EQ(owner.requests.size(), 1u);
    owner.answerText(QStringLiteral("nuevo"));
    EXPECT_EQ(pane("txtOrigen")->text(), "ab");
    EXPECT_EQ(pane("txtResultado")->text(), "nuevo");
    EXPECT_FALSE(owner.pending());
}

// The result pane's cut reads the other formats first; the clipboard takes the text when they come,
// and only then does the selection go, if it is still the one cut. A cut text is never lost: when
// the clipboard changed meanwhile, the text stays in the pane and a box says so.
TEST_F(PasteTest, ResultCutSetsTheClipboardWhenTheOtherFormatsComeAndOnlyThenDeletes) {
    struct Case {
        const char* what;
        std::function<void(FakeClipboardReader&)> meanwhileAndAnswer;
        QString text;          // on the clipboard afterwards
        bool otherFormatKept;
        std::string paneText;  // in the pane afterwards
        bool told;             // a box says that the text stayed
    };
    const Case cases[] = {
        {"the formats come",
         [](FakeClipboardReader& owner) {
             owner.answerFormats({{OtherFormat, "datos"}, {QStringLiteral("image/png"), "no es una imagen"}});
         },
         QStringLiteral("x\ny"), true, "", false},
        {"the owner never answers", [](FakeClipboardReader& owner) { owner.timeOut(); }, QStringLiteral("x\ny"),
         false, "", false},
        {"another selection meanwhile",
         [this](FakeClipboardReader& owner) {
             pane("txtResultado")->setSelStart(0);
             pane("txtResultado")->setSelLength(1);
             owner.answerFormats({{OtherFormat, "datos"}});
         },
         QStringLiteral("x\ny"), true, "x\r\ny", false},
        {"a copy meanwhile",
         [this](FakeClipboardReader& owner) {
             pane("txtOrigen")->setText("nuevo");
             pane("txtOrigen")->selectAll();
             button("cmdCopiar")->click();
             owner.answerFormats({{OtherFormat, "datos"}});
         },
         QStringLiteral("nuevo"), false, "x\r\ny", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner.requests.clear();
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        controls::TextBox* result = pane("txtResultado");
        result->setText("x\r\ny");
        result->selectAll();
        button("cmdCortar2")->click();
        EXPECT_EQ(result->text(), "x\r\ny");
        EXPECT_TRUE(result->hasFocus());
        ASSERT_EQ(owner.requests.size(), 1u);
        const clipboard::Request& asked = owner.requests[0];
        EXPECT_EQ(asked.what, clipboard::Request::What::Formats);
        EXPECT_TRUE(asked.named.isEmpty());  // the formats beside the text, which the reader knows
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("antes"));

        // A second cut, and a paste, while the read is pending are not made, and a box says so.
        for (const char* other : {"cmdCortar2", "cmdPegar2"}) {
            BoxSeen busy;
            ModalScript told;
            told.answerBox(QStringLiteral("Aceptar"), &busy);
            button(other)->click();
            EXPECT_TRUE(told.finished()) << other;
            EXPECT_TRUE(busy.text.startsWith(QStringLiteral("Todavía se está leyendo el portapapeles; no se ")))
                << busy.text.toStdString();
            EXPECT_EQ(owner.requests.size(), 1u);
            EXPECT_EQ(result->text(), "x\r\ny");
        }
        // The window manager's part when the box over the window has closed.
        ASSERT_TRUE(activate(window.get()));

        BoxSeen seen;
        ModalScript script;
        if (c.told) script.answerBox(QStringLiteral("Aceptar"), &seen);
        c.meanwhileAndAnswer(owner);
        EXPECT_EQ(QApplication::clipboard()->text(), c.text);
        EXPECT_EQ(clipboardHasOtherFormat(), c.otherFormatKept);
        EXPECT_EQ(result->text(), c.paneText);
        EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
        if (c.told) {
            EXPECT_EQ(seen.title, QStringLiteral("Error!"));
            EXPECT_EQ(seen.text, QStringLiteral("El portapapeles cambió antes de que se pudiera cortar el texto; el "
                                                "texto sigue en su sitio."));
        }
    }
}
