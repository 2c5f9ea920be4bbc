// Encrypt and decrypt of a full pane (7000 characters) and of a large text (64 MiB).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "cipher/TextCipher.h"

static std::string randomText(int64_t size) {
    std::string text(static_cast<std::size_t>(size), '\0');
    std::mt19937 random(7);
    for (char& c : text) c = static_cast<char>(random() & 0xFF);
    return text;
}

// Each direction makes a new string, as the panes use it.
static void EncryptThenDecrypt(benchmark::State& state) {
    const std::string text = randomText(state.range(0));
    for (auto _ : state) {
        std::string encrypted = cipher::encryptText(text);
        std::string plain = cipher::decryptText(encrypted);
        benchmark::DoNotOptimize(plain.data());
    }
    // Bytes through the cipher: each byte is encrypted once and decrypted once.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(EncryptThenDecrypt)->Arg(7000)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);

// Each direction rewrites the text in place: the cipher alone, without allocation.
static void EncryptThenDecryptInPlace(benchmark::State& state) {
    std::string text = randomText(state.range(0));
    for (auto _ : state) {
        cipher::encryptInPlace(text);
        cipher::decryptInPlace(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(EncryptThenDecryptInPlace)->Arg(7000)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);
