#include "codepage/CodePage.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace codepage {
namespace {

// 0x80-0x9F is where Windows-1252 differs from Latin-1. The five codes it leaves unassigned map
// to the C1 control with the same number, so that they too survive a round trip.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t controlPictures = 0x2400;  // U+2400..U+241F stand for codes 0..31
constexpr char16_t deletePicture = 0x2421;     // stands for code 127

template <typename Append>
void appendShown(std::string_view bytes, Append&& lineBreak, QString& out) {
    out.reserve(out.size() + static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            lineBreak(out);
            ++i;
        } else if (byte == '\t') {
            out.append(QChar(u'\t'));
        } else if (byte < 0x20) {
            out.append(QChar(char16_t(controlPictures + byte)));
        } else if (byte == 0x7F) {
            out.append(QChar(deletePicture));
        } else {
            out.append(QChar(toUnicode(byte)));
        }
    }
}

// Whether the composed form (NFC) of a text may be cut just before `ch`: a character that nothing
// before it composes with, reordered with or pairs with as a surrogate. ASCII, the Latin letters
// with and without accents up to U+02FF, Cyrillic letters, kana, the common CJK ideographs and the
// Hangul syllables all have canonical combining class 0 and are "NFC quick check: yes" in Unicode,
// so a text in any of these scripts has a cut point at nearly every character.
bool composesOnItsOwn(char16_t ch) {
    return ch < 0x0300 || (ch >= 0x0400 && ch <= 0x0482) || (ch >= 0x048A && ch <= 0x04FF) ||
           (ch >= 0x3041 && ch <= 0x3096) || (ch >= 0x30A1 && ch <= 0x30FA) || (ch >= 0x4E00 && ch <= 0x9FFF) ||
           (ch >= 0xAC00 && ch <= 0xD7A3);
}

// Where a text can be cut so that its two parts map to the bytes of the whole: before the first
// character at or after `from` that composes on its own and does not end a CR LF.
qsizetype mappingBoundary(QStringView text, qsizetype from) {
    for (qsizetype i = std::max<qsizetype>(from, 1); i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (composesOnItsOwn(ch) && !(ch == u'\n' && text[i - 1] == u'\r')) return i;
    }
    return text.size();
}

}  // namespace

char16_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return highControls[byte - 0x80];
    return byte;
}

int fromUnicode(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
    for (std::size_t i = 0; i < highControls.size(); ++i)
        if (highControls[i] == ch) return static_cast<int>(0x80 + i);
    return -1;
}

unsigned char typedByte(char32_t ch) {
    const int byte = fromUnicode(ch);
    return byte < 0 ? '?' : static_cast<unsigned char>(byte);
}

QString toPaneDisplay(std::string_view bytes) {
    QString out;
    appendShown(bytes, [](QString& s) { s.append(QChar::ParagraphSeparator); }, out);
    return out;
}

QString toClipboardText(std::string_view bytes) {
    QString out;
    appendShown(bytes, [](QString& s) { s.append(QChar(u'\n')); }, out);
    return out;
}

std::string fromUnicodeText(QStringView given) {
    // Accents that arrive as a letter and a combining mark become the one composed character
    // first. The code page's own characters are all composed already, so its text is unchanged.
    const QString text = given.toString().normalized(QString::NormalizationForm_C);
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += "\r\n";
        } else if (ch == u'\n' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) {
            out += "\r\n";
        } else if (ch >= controlPictures && ch < controlPictures + 0x20) {
            out += static_cast<char>(ch - controlPictures);
        } else if (ch == deletePicture) {
            out += '\x7F';
        } else if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += '?';  // one character outside the plane of the code page, one '?'
            ++i;
        } else {
            out += static_cast<char>(typedByte(ch));
        }
    }
    return out;
}

// The text is mapped up to a cut a little past four characters for each byte wanted, and twice as
// far each time that gives too few bytes (combining marks and surrogate pairs make fewer bytes than
// characters).
std::string fromUnicodeTextStart(QStringView text, std::size_t count) {
    for (qsizetype start = 4 * qsizetype(count) + 64;; start *= 2) {
        const qsizetype cut = mappingBoundary(text, start);
        std::string bytes = fromUnicodeText(text.first(cut));
        if (bytes.size() >= count || cut >= text.size()) {
            if (bytes.size() > count) bytes.resize(count);
            return bytes;
        }
    }
}

}  // namespace codepage
