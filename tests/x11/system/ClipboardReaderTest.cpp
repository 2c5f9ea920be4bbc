// The X11 clipboard reader against other programs that own the selection on a real X server: what
// an owner gives arrives whole, in parts too, in the forms owners use; an owner that never answers
// or trickles ends in a time-out; a new owner ends a wait; of the formats beside the text, nothing
// but data is asked of an owner, and formats together stay within a most.

#include <gtest/gtest.h>

#include <QApplication>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "support/x11/SelectionOwner.h"
#include "support/x11/X11Helpers.h"
#include "system/clipboard/ClipboardReader.h"
#include "system/clipboard/X11ClipboardReader.h"

using namespace std::chrono_literals;
using clipboard::Answer;
using clipboard::Mode;
using clipboard::Request;
using clipboard::X11ClipboardReader;

namespace {

// Reads and processes the program's events until the answer is there.
std::optional<Answer> readAndWait(X11ClipboardReader& reader, const Request& request) {
    std::optional<Answer> got;
    reader.read(request, [&](Answer answer) { got = std::move(answer); });
    waitUntil([&] { return got.has_value(); }, 20000);
    return got;
}

Request textOf(Mode mode) {
    Request request;
    request.mode = mode;
    return request;
}

}  // namespace

TEST(X11ClipboardReader, GivesTheOwnersTextInTheFormsOwnersUse) {
    struct Case {
        const char* what;
        const char* selection;
        Mode mode;
        QList<SelectionOwner::Target> content;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"UTF-8 first", "CLIPBOARD", Mode::Clipboard,
         {{"UTF8_STRING", "a\xC3\xB1\xE2\x82\xAC\xCE\xA9\n"}, {"STRING", "otro"}}, QStringLiteral("añ€Ω\n")},
        {"Latin-1 only", "CLIPBOARD", Mode::Clipboard, {{"STRING", "a\xF1"}}, QStringLiteral("añ")},
        {"UTF-8 text/plain only", "CLIPBOARD", Mode::Clipboard, {{"text/plain;charset=utf-8", "\xC3\xB1"}},
         QStringLiteral("ñ")},
        {"a NUL after the text", "CLIPBOARD", Mode::Clipboard, {{"UTF8_STRING", QByteArray("fin\0", 4)}},
         QStringLiteral("fin")},
        {"empty text", "CLIPBOARD", Mode::Clipboard, {{"UTF8_STRING", ""}}, QString()},
        {"no text format", "CLIPBOARD", Mode::Clipboard, {{"image/png", "png"}}, std::nullopt},
        {"the selection", "PRIMARY", Mode::Selection, {{"UTF8_STRING", "elegido"}}, QStringLiteral("elegido")},
    };
    X11ClipboardReader reader(2s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectionOwner owner(c.selection, c.content);
        ASSERT_TRUE(owner.owns());
        const auto answer = readAndWait(reader, textOf(c.mode));
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->timedOut);
        EXPECT_EQ(answer->text, c.text);
    }
    // The last owner has gone: nobody owns the clipboard.
    const auto answer = readAndWait(reader, textOf(Mode::Clipboard));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->timedOut);
    EXPECT_FALSE(answer->text);
}

TEST(X11ClipboardReader, TenMegabytesComeWholeInParts) {
    QByteArray big(10 << 20, 'x');
    for (qsizetype i = 0; i < big.size(); ++i) big[i] = (i % 81 == 80) ? '\n' : char('a' + i % 26);
    big.replace(0, 2, "\xC3\xB1");  // one character of two bytes at the start
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", big}});
    ASSERT_TRUE(owner.owns());
    X11ClipboardReader reader;
    const auto answer = readAndWait(reader, textOf(Mode::Clipboard));
    ASSERT_TRUE(answer);
    ASSERT_FALSE(answer->timedOut);
    ASSERT_TRUE(answer->text);
    EXPECT_EQ(answer->text->size(), big.size() - 1);
    EXPECT_TRUE(answer->text->toUtf8() == big);
    EXPECT_TRUE(waitUntil([&] { return owner.sentInParts(); }));
}

TEST(X11ClipboardReader, FormatsComeWithTheirBytesAndNothingButDataIsAsked) {
    const QByteArray large(3 << 20, '\x89');  // sent in parts
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", "texto"},
                                       {"image/png", "no es una imagen"},
                                       {"DELETE", ""},
                                       {"COMPOUND_TEXT", "texto"},
                                       {"application/x-velnora-test", "datos"},
                                       {"MULTIPLE", ""},
                                       {"text/plain;charset=utf-8", "texto"},
                                       {"TEXT", "texto"},
                                       {"STRING", "texto"},
                                       {"image/bmp", large}});
    ASSERT_TRUE(owner.owns());
    X11ClipboardReader reader;
    Request request;
    request.what = Request::What::Formats;
    const auto answer = readAndWait(reader, request);
    ASSERT_TRUE(answer);
    ASSERT_FALSE(answer->timedOut);
    EXPECT_EQ(answer->formats, (QList<clipboard::Format>{{QStringLiteral("image/png"), "no es una imagen"},
                                                         {QStringLiteral("application/x-velnora-test"), "datos"},
                                                         {QStringLiteral("image/bmp"), large}}));
    EXPECT_EQ(owner.targetsAsked(), (QStringList{QStringLiteral("TARGETS"), QStringLiteral("image/png"),
                                                 QStringLiteral("application/x-velnora-test"),
                                                 QStringLiteral("image/bmp")}));
}

TEST(X11ClipboardReader, AnOwnerThatNeverAnswersEndsInATimeOut) {
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", "nunca"}}, {.silent = true});
    ASSERT_TRUE(owner.owns());
    X11ClipboardReader reader(300ms);
    for (const Request::What what : {Request::What::Text, Request::What::Formats}) {
        Request request;
        request.what = what;
        const auto answer = readAndWait(reader, request);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->timedOut);
        EXPECT_FALSE(answer->text);
        EXPECT_TRUE(answer->formats.isEmpty());
    }
    EXPECT_EQ(owner.requests(), 2);  // one conversion each: a silent owner is not asked again
}

// The owner answers the first read after it has timed out; the next read gets the new content, not
// that late answer.
TEST(X11ClipboardReader, ALateAnswerIsNotTakenForTheNextRead) {
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", "viejo"}}, {.firstAnswerDelay = 600ms});
    ASSERT_TRUE(owner.owns());
    X11ClipboardReader reader(200ms);
    const auto first = readAndWait(reader, textOf(Mode::Clipboard));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->timedOut);

    owner.setContent({{"UTF8_STRING", "nuevo"}});
    ASSERT_TRUE(waitUntil([&] { return owner.answers() == 1; }));
    const auto second = readAndWait(reader, textOf(Mode::Clipboard));
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->timedOut);
    EXPECT_EQ(second->text, QStringLiteral("nuevo"));
}

TEST(X11ClipboardReader, EndsWhileAnOwnerKeepsItWaitingAndAnswersNothingThen) {
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", "nunca"}}, {.silent = true});
    ASSERT_TRUE(owner.owns());
    bool answered = false;
    {
        X11ClipboardReader reader(1h);
        reader.read(textOf(Mode::Clipboard), [&](Answer) { answered = true; });
        ASSERT_TRUE(waitUntil([&] { return owner.requests() == 1; }));
    }
    QApplication::processEvents();
    EXPECT_FALSE(answered);
}

// An owner that sends its content 16 bytes at a time, each part in good time but the whole taking
// minutes: the read ends when its whole time is up, not at the owner's pace.
TEST(X11ClipboardReader, ATricklingOwnerEndsInATimeOutOfTheWholeRead) {
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", QByteArray(4096, 'g')}}, {.partBytes = 16, .partDelay = 100ms});
    ASSERT_TRUE(owner.owns());
    X11ClipboardReader reader(2s, 1500ms);
    const auto answer = readAndWait(reader, textOf(Mode::Clipboard));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->timedOut);
    EXPECT_FALSE(owner.sentInParts());
}

// A silent owner loses the clipboard to another while a text is read from it: the read ends at once
// and gives the new owner's text, which is the newer content.
TEST(X11ClipboardReader, ANewOwnerEndsTheWaitAndGivesItsText) {
    auto silent = std::make_unique<SelectionOwner>("CLIPBOARD", QList<SelectionOwner::Target>{{"UTF8_STRING", "nunca"}},
                                                   SelectionOwner::Behaviour{.silent = true});
    ASSERT_TRUE(silent->owns());
    X11ClipboardReader reader(1h, 1h);
    std::optional<Answer> got;
    reader.read(textOf(Mode::Clipboard), [&](Answer answer) { got = std::move(answer); });
    ASSERT_TRUE(waitUntil([&] { return silent->requests() == 1; }));
    SelectionOwner newer("CLIPBOARD", {{"UTF8_STRING", "nuevo"}});
    ASSERT_TRUE(newer.owns());
    ASSERT_TRUE(waitUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->timedOut);
    EXPECT_EQ(got->text, QStringLiteral("nuevo"));
}

// Formats kept together stay within the reader's most: one that would pass it is left out, the
// smaller ones after it are kept.
TEST(X11ClipboardReader, FormatsTogetherStayWithinTheMost) {
    const QByteArray large(600 * 1024, 'L');
    SelectionOwner owner("CLIPBOARD", {{"image/png", large}, {"image/bmp", large}, {"text/html", "<b>x</b>"}});
    ASSERT_TRUE(owner.owns());
    X11ClipboardReader reader(X11ClipboardReader::DefaultSilence, X11ClipboardReader::DefaultWhole, 1024 * 1024);
    Request request;
    request.what = Request::What::Formats;
    const auto answer = readAndWait(reader, request);
    ASSERT_TRUE(answer);
    ASSERT_FALSE(answer->timedOut);
    EXPECT_EQ(answer->formats, (QList<clipboard::Format>{{QStringLiteral("image/png"), large},
                                                         {QStringLiteral("text/html"), "<b>x</b>"}}));
}
