/*
 * Checks the code page that carries bytes between the panes, the clipboard and Qt strings. Each of
 * the 256 bytes has exactly one UTF-16 character and maps back to it, and characters outside the
 * table become '?'. Panes show CR LF as a paragraph separator and show NUL, lone CR, lone LF and
 * DEL as control pictures, while a tab stays a tab. The clipboard gets LF for CR LF. Pasted text
 * has its line ends turned into CR LF and its decomposed accents composed before mapping. The last
 * test checks that mapping only the start of a very long text gives the start of the whole text's
 * bytes.
 */
#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <string>

#include "codepage/CodePage.h"
#include "support/TextHelpers.h"

using namespace codepage;

TEST(CodePage, EveryByteHasOneCharacterAndBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t ch = toUnicode(static_cast<unsigned char>(byte));
        // fromUnicode gives back the very same byte, so no two bytes share a character.
        EXPECT_EQ(fromUnicode(ch), byte) << byte;
    }
    struct Case { int byte; char16_t ch; };
    const Case table[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x41, u'A'},
    };
    for (const auto& c : table) EXPECT_EQ(toUnicode(static_cast<unsigned char>(c.byte)), c.ch);
    // fromUnicode marks a character outside the table with -1, while typedByte turns it into '?'.
    EXPECT_EQ(fromUnicode(0x0100), -1);
    EXPECT_EQ(typedByte(U'€'), 0x80);
    EXPECT_EQ(typedByte(U'Ω'), '?');
    EXPECT_EQ(typedByte(U'😀'), '?');
}

TEST(CodePage, PaneDisplayShowsEveryByteAndMapsBack) {
    // The appended line ends mix CR LF pairs with lone CR and LF, and they end in LF CR, which is
    // not a pair.
    const std::string text = allCodes() + "\r\n\r\r\n\n\r";
    const QString shown = toPaneDisplay(text);
    // Mapping the display back must restore every byte, with lone line ends kept apart from pairs.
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
    // Every line end, whether CR LF, lone LF, lone CR or a Unicode line or paragraph separator,
    // becomes one CR LF, and control pictures turn back into their control bytes.
    for (const auto& c : cases) EXPECT_EQ(fromUnicodeText(c.pasted), c.bytes) << c.pasted.toStdString();
}

// The start of a long text's bytes is that of the whole text's, wherever the count falls: the text
// is cut for mapping only where the composition of the whole would not join its two parts.
TEST(CodePage, TheStartOfALongTextsBytesIsThatOfTheWhole) {
    struct Case {
        const char* what;
        QString unit;
        int units;
        std::string bytes;  // the first 7001
    };
    const Case cases[] = {
        {"decomposed accents", QStringLiteral("e\u0301"), 3'000'000, std::string(7001, '\xE9')},
        {"two marks to compose", QStringLiteral("u\u0308\u0304"), 2'000'000, std::string(7001, '?')},
        {"surrogate pairs, no ASCII", QStringLiteral("\U0001F600"), 20'000, std::string(7001, '?')},
        {"accented letters, no ASCII", QStringLiteral("\u00E9"), 3'000'000, std::string(7001, '\xE9')},
        {"ideographs", QStringLiteral("\u4E2D"), 3'000'000, std::string(7001, '?')},
        {"Hangul, an LV syllable then a final jamo", QStringLiteral("\uAC00\u11A8"), 1'000'000,
         std::string(7001, '?')},
        {"Cyrillic with a combining breve", QStringLiteral("\u0438\u0306"), 2'000'000, std::string(7001, '?')},
        // The acute accent at the end composes with the letter across 30000 marks of a lower class.
        {"a mark that composes far away", QStringLiteral("a") + QString(30'000, QChar(0x0316)) + QChar(0x0301), 1,
         "\xE1" + std::string(7000, '?')},
        {"a text shorter than the count", QStringLiteral("e\u0301\r\n"), 3, "\xE9\r\n\xE9\r\n\xE9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the far-away case the final acute composes with 'a' into 0xE1 across 30000 marks, so
        // a cut among the marks would have left them apart. A text shorter than the count gives
        // all of its bytes, here nine.
        EXPECT_EQ(fromUnicodeTextStart(c.unit.repeated(c.units), 7001), c.bytes);
    }
}
