#pragma once
// Windows-1252, the single-byte code page of every user text: the panes, the cipher, the text
// files and the clipboard. All 256 bytes map to a character and back, so no byte is ever lost.

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

// The character shown for a byte, by the plain code-page table (no control pictures).
char16_t toUnicode(unsigned char byte);

// The byte of a character, or -1 when the character is not in the code page.
int fromUnicode(char32_t ch);

// The byte typed for a character: its code-page byte, or '?' when it has none.
unsigned char typedByte(char32_t ch);

// How a pane shows its bytes: CR LF is a paragraph break (U+2029), TAB a tab, every other control
// code 0x00-0x1F its Control Pictures character (U+2400 + code), 0x7F U+2421, anything else its
// code-page character. One character is shown per byte, except CR LF (two bytes, one break).
QString toPaneDisplay(std::string_view bytes);

// The clipboard form: the pane form with each CR LF written as "\n".
QString toClipboardText(std::string_view bytes);

// The bytes of a shown or pasted text: "\r\n", "\n", "\r", U+2028 and U+2029 become CR LF; the
// Control Pictures become their control codes; other code-page characters become their bytes and
// any character outside the code page becomes '?'.
std::string fromUnicodeText(QStringView text);

// The first `count` bytes of fromUnicodeText(text), or all of them when there are fewer, mapping
// only as much of the text as they need: a paste of megabytes into a box that takes a few thousand
// bytes maps a few thousand characters. The text is cut for mapping only where its composed form
// (NFC) can be cut, so the bytes are those of the whole text.
std::string fromUnicodeTextStart(QStringView text, std::size_t count);

// How many bytes the shown character stands for: 2 for a paragraph break, else 1.
inline int bytesOfShown(QChar ch) { return ch == QChar::ParagraphSeparator ? 2 : 1; }

}  // namespace codepage
