/*
 * Reads the tune file named by VELNORA_TUNE_FILE as bytes and renders part of it through
 * TuneRenderer. It also checks sound for silence and waits for a player to end.
 */
#include "support/music/MusicTestSupport.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ios>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "music/TuneRenderer.h"

namespace musictest {

std::vector<std::byte> tuneFile() {
    std::ifstream file(VELNORA_TUNE_FILE, std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A missing file also lands here, since the stream then yields no bytes.
    if (chars.empty()) throw std::runtime_error("cannot read " VELNORA_TUNE_FILE);
    std::vector<std::byte> bytes(chars.size());
    std::ranges::transform(chars, bytes.begin(), [](char c) { return std::byte(c); });
    return bytes;
}

std::vector<std::byte> soundOf(std::span<const std::byte> module, std::size_t bytes) {
    auto renderer = music::TuneRenderer::load(module, false);
    if (!renderer) throw std::runtime_error("the module does not load");
    // The buffer's size sets how many bytes are rendered; it starts zeroed.
    std::vector<std::byte> sound(bytes);
    renderer->render(sound);
    return sound;
}

bool isSilent(std::span<const std::byte> sound) {
    return std::ranges::all_of(sound, [](std::byte b) { return b == std::byte{0}; });
}

bool waitUntilEnded(const music::TunePlayer& player) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (player.playing() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    return !player.playing();
}

}  // namespace musictest
