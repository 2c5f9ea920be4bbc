/*
 * Checks the text cipher stage by stage and as a whole: ROT13 on ASCII letters only, a toggle of
 * each byte's top bit, and an XOR with CipherKey, each of which undoes itself. encryptText applies
 * the stages in that order and decryptText in reverse. Both keep every byte, the length and any
 * NUL, and the in-place forms give the same results.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>

#include "cipher/TextCipher.h"
#include "support/TextHelpers.h"

using namespace cipher;

namespace {

// Builds a string from byte codes, so NUL and codes above 127 can be given without a string
// literal stopping at the first NUL.
std::string bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
}

// ROT13 written independently of the lookup string, as letter arithmetic.
unsigned char rot13ByArithmetic(unsigned char c) {
    // For example, 'n' gives 'a' + (13 + 13) % 26, which is 'a'.
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>('A' + (c - 'A' + 13) % 26);
    return c;
}

}  // namespace

TEST(Cipher, EachStageMapsEveryCodeAsDefined) {
    // The loop below relies on allCodes() holding the codes 0 to 255 in order, so that index k is
    // code k.
    const std::string input = allCodes();
    const std::string rot = Rot13Text(input);
    const std::string top = toggleTopBit(input);
    const std::string xr = xorWithKey(input);
    ASSERT_EQ(rot.size(), 256u);
    ASSERT_EQ(top.size(), 256u);
    ASSERT_EQ(xr.size(), 256u);
    for (int k = 0; k < 256; ++k) {
        SCOPED_TRACE(k);
        const auto in = static_cast<unsigned char>(k);
        EXPECT_EQ(static_cast<unsigned char>(rot[k]), rot13ByArithmetic(in));
        EXPECT_EQ(static_cast<unsigned char>(top[k]), k < 128 ? k + 128 : k - 128);
        // Whatever the key's value is, XORing each output byte with its input byte must give the
        // key back.
        EXPECT_EQ(static_cast<unsigned char>(xr[k]) ^ in, CipherKey);  // differs in exactly the key's bits
    }
}

TEST(Cipher, EachStageUndoesItself) {
    const std::string input = allCodes() + "Hola, señor Ñandú!\r\n\tÉ";
    EXPECT_EQ(Rot13Text(Rot13Text(input)), input);
    EXPECT_EQ(toggleTopBit(toggleTopBit(input)), input);
    EXPECT_EQ(xorWithKey(xorWithKey(input)), input);
}

TEST(Cipher, StageExamples) {
    struct Case { std::string in, out; };
    const Case rot13Cases[] = {
        {"a", "n"}, {"m", "z"}, {"n", "a"}, {"z", "m"}, {"A", "N"}, {"Z", "M"},
        {"0", "0"}, {"9", "9"}, {" ", " "}, {"\xF1", "\xF1"} /* ñ */, {"\xC9", "\xC9"} /* É */,
        {"\r\n", "\r\n"},
    };
    // Bytes other than ASCII letters, such as the single bytes F1 and C9, pass through unchanged.
    for (const auto& c : rot13Cases) EXPECT_EQ(Rot13Text(c.in), c.out) << c.in;

    EXPECT_EQ(toggleTopBit(bytes({0, 127, 128, 255})), bytes({128, 255, 0, 127}));
}

TEST(Cipher, KnownEncryptions) {
    struct Case { std::string plain, encrypted; };
    const Case cases[] = {
        {"Hola", bytes({0xEE, 0xD9, 0xC2, 0xD5})},
        {"\xBB", bytes({0x00})},  // the one code that encrypts to NUL
        {"\xB6", bytes({0x0D})},  // a lone CR
        {"\xB1", bytes({0x0A})},  // a lone LF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encryptText(c.plain), c.encrypted);
        EXPECT_EQ(decryptText(c.encrypted), c.plain);
    }
}

TEST(Cipher, WholeTextIsTheStagesInOrder) {
    const std::string input = allCodes();
    EXPECT_EQ(encryptText(input), xorWithKey(toggleTopBit(Rot13Text(input))));
    // The order matters because ROT13 sees only letters: 'a' through ROT13 and then the toggle
    // gives 0xEE, but toggled first it becomes 0xE1, which ROT13 leaves alone.
    EXPECT_EQ(decryptText(input), Rot13Text(toggleTopBit(xorWithKey(input))));
}

TEST(Cipher, RoundTripKeepsEveryTextExactly) {
    // A fixed seed gives the same random bytes on every run.
    std::mt19937 random(1234);
    std::string randomBytes(70000, '\0');
    for (char& c : randomBytes) c = static_cast<char>(random() & 0xFF);

    const std::string texts[] = {
        "Canción de cuna: ¿Qué tal, Ñandú?\r\n\tSegunda línea…\r\nÜber €uro",
        allCodes(),
        randomBytes,
        std::string(32766, 'q'),
        std::string(32767, 'Q'),  // past the old 16-bit limit: handled the same
        std::string(1, '\0'),
    };
    for (const std::string& text : texts) {
        const std::string encrypted = encryptText(text);
        // Every stage maps one byte to one byte, so the length never changes.
        EXPECT_EQ(encrypted.size(), text.size());
        EXPECT_EQ(encryptText(text), encrypted);  // same input, same output
        EXPECT_EQ(decryptText(encrypted), text);
        std::string inPlace = text;
        encryptInPlace(inPlace);
        EXPECT_EQ(inPlace, encrypted);
        decryptInPlace(inPlace);
        EXPECT_EQ(inPlace, text);
    }
    EXPECT_EQ(encryptText(""), "");
}
