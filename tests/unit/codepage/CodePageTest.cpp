#include <gtest/gtest.h>

#include <string>

#include "codepage/CodePage.h"
#include "support/TextHelpers.h"

using namespace codepage;

TEST(CodePage, EveryByteHasOneCharacterAndBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t ch = toUnicode(static_cast<unsigned char>(byte));
        EXPECT_EQ(fromUnicode(ch), byte) << byte;
    }
    struct Case { int byte; char16_t ch; };
    const Case table[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x41, u'A'},
    };
    for (const auto& c : table) EXPECT_EQ(toUnicode(static_cast<unsigned char>(c.byte)), c.ch);
    EXPECT_EQ(fromUnicode(0x0100), -1);
    EXPECT_EQ(typedByte(U'€'), 0x80);
    EXPECT_EQ(typedByte(U'Ω'), '?');
    EXPECT_EQ(typedByte(U'😀'), '?');
}

TEST(CodePage, PaneDisplayShowsEveryByteAndMapsBack) {
    const std::string text = allCodes() + "\r\n\r\r\n\n\r";
    const QString shown = toPaneDisplay(text);
    EXPECT_EQ(fromUnicodeText(shown), text);
    EXPECT_EQ(fromUnicodeText(toClipboardText(text)), text);

    struct Case { std::string bytes; QString pane; QString clipboard; };
    const Case cases[] = {
        {"a\r\nb", QStringLiteral("a\u2029b"), QStringLiteral("a\nb")},
        {"\t", QStringLiteral("\t"), QStringLiteral("\t")},
        {std::string(1, '\0'), QStringLiteral("\u2400"), QStringLiteral("\u2400")},
        {"\r", QStringLiteral("\u240D"), QStringLiteral("\u240D")},
        {"\n", QStringLiteral("\u240A"), QStringLiteral("\u240A")},
        {"\n\r", QStringLiteral("\u240A\u240D"), QStringLiteral("\u240A\u240D")},
        {"\x7F", QStringLiteral("\u2421"), QStringLiteral("\u2421")},
        {"\xA0\x80", QStringLiteral("\u00A0\u20AC"), QStringLiteral("\u00A0\u20AC")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toPaneDisplay(c.bytes), c.pane);
        EXPECT_EQ(toClipboardText(c.bytes), c.clipboard);
    }
}

TEST(CodePage, PastedTextBecomesBytes) {
    struct Case { QString pasted; std::string bytes; };
    const Case cases[] = {
        {QStringLiteral("a\r\nb"), "a\r\nb"},
        {QStringLiteral("a\nb"), "a\r\nb"},
        {QStringLiteral("a\rb"), "a\r\nb"},
        {QStringLiteral("a\u2028b\u2029c"), "a\r\nb\r\nc"},
        {QStringLiteral("\u2400\u241F\u2421"), std::string("\0\x1F\x7F", 3)},
        {QStringLiteral("Ωx"), "?x"},
        {QStringLiteral("\U0001F600"), "?"},  // one character, one '?'
        {QStringLiteral("\u0081\u008D\u008F\u0090\u009D"), "\x81\x8D\x8F\x90\x9D"},
        {QStringLiteral("ñ€"), "\xF1\x80"},
        // Decomposed accents, as some systems and pages copy them, are composed first.
        {QStringLiteral("e\u0301 n\u0303 A\u030A"), "\xE9 \xF1 \xC5"},
        {QStringLiteral("q\u0301"), "q?"},  // no composed form: the accent alone is outside
    };
    for (const auto& c : cases) EXPECT_EQ(fromUnicodeText(c.pasted), c.bytes) << c.pasted.toStdString();
}
