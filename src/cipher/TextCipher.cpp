#include "cipher/TextCipher.h"

#include <cstddef>

namespace cipher {
namespace {

// ROT13 of one byte as letter arithmetic, free of branches so that the compiler turns the loops
// below into vector code.
constexpr unsigned char rot13(unsigned char c) {
    const auto offset = static_cast<unsigned char>((c | 0x20) - 'a');  // a/A = 0 ... z/Z = 25
    const bool letter = offset < 26;
    const bool firstHalf = offset < 13;
    return static_cast<unsigned char>(c + (letter ? (firstHalf ? 13 : -13) : 0));
}

// The same stage as the lookup table defines it: a letter's first exact match plus 13 places.
constexpr unsigned char rot13ByLookup(unsigned char c) {
    const std::size_t found = Rot13Lookup.find(static_cast<char>(c));
    return found == std::string_view::npos ? c : static_cast<unsigned char>(Rot13Lookup[found + 13]);
}

constexpr bool arithmeticMatchesLookup() {
    for (int c = 0; c < 256; ++c)
        if (rot13(static_cast<unsigned char>(c)) != rot13ByLookup(static_cast<unsigned char>(c))) return false;
    return true;
}
static_assert(arithmeticMatchesLookup(), "the ROT13 arithmetic must agree with the lookup table");

constexpr unsigned char TopBit = 0x80;

template <typename Map>
void mapInPlace(std::span<char> text, Map map) {
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) bytes[i] = map(bytes[i]);
}

template <typename Map>
std::string mapBytes(std::string_view text, Map map) {
    std::string out(text);
    mapInPlace(out, map);
    return out;
}

constexpr unsigned char encryptByte(unsigned char c) {
    return static_cast<unsigned char>(rot13(c) ^ TopBit ^ CipherKey);
}
constexpr unsigned char decryptByte(unsigned char c) {
    return rot13(static_cast<unsigned char>(c ^ CipherKey ^ TopBit));
}

}  // namespace

std::string Rot13Text(std::string_view text) { return mapBytes(text, rot13); }

std::string toggleTopBit(std::string_view text) {
    return mapBytes(text, [](unsigned char c) { return static_cast<unsigned char>(c ^ TopBit); });
}

std::string xorWithKey(std::string_view text) {
    return mapBytes(text, [](unsigned char c) { return static_cast<unsigned char>(c ^ CipherKey); });
}

// The top-bit and key stages are both exclusive-ors, so together they are one exclusive-or.
std::string encryptText(std::string_view plain) { return mapBytes(plain, encryptByte); }
std::string decryptText(std::string_view encrypted) { return mapBytes(encrypted, decryptByte); }
// Large texts and streams are ciphered here: built also for processors with wider vectors, the
// widest one the processor has is chosen when the program starts (by the dynamic linker's indirect
// functions, which Windows programs do not have: there the baseline vectors serve).
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
#define VELNORA_WIDEST_VECTORS __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define VELNORA_WIDEST_VECTORS
#endif
VELNORA_WIDEST_VECTORS void encryptInPlace(std::span<char> text) { mapInPlace(text, encryptByte); }
VELNORA_WIDEST_VECTORS void decryptInPlace(std::span<char> text) { mapInPlace(text, decryptByte); }

}  // namespace cipher
