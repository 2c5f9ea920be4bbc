#pragma once
// The fixed, reversible text cipher between the two panes.
//
// A text is a string of code-page bytes (0-255). The cipher has three stages and each one undoes
// itself when applied twice:
//   1. ROT13 of the letters A-Z and a-z (every other byte passes unchanged);
//   2. the top bit of every byte toggled;
//   3. every byte XOR the key 0x3B.
// Encrypting runs 1, 2, 3; decrypting runs 3, 2, 1. The output always has the input's length and
// byte i of the output depends only on byte i of the input. Any length is accepted.

#include <span>
#include <string>
#include <string_view>

namespace cipher {

// The key of the XOR stage. It is part of the cipher and of every encrypted file, not a secret.
inline constexpr unsigned char CipherKey = 0x3B;

// The letter table of the ROT13 stage: each letter's first match plus 13 places is its partner.
inline constexpr std::string_view Rot13Lookup =
    "abcdefghijklmnopqrstuvwxyzabcdefghijklmABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLM";

std::string Rot13Text(std::string_view text);
std::string toggleTopBit(std::string_view text);
std::string xorWithKey(std::string_view text);

std::string encryptText(std::string_view plain);
std::string decryptText(std::string_view encrypted);

// The same, on the text itself: for large texts and streams, where a copy would cost as much as
// the cipher.
void encryptInPlace(std::span<char> text);
void decryptInPlace(std::span<char> text);

}  // namespace cipher
