#pragma once
// What the music tests share: the tune file, the sound it should make, and ways to look at a player
// from outside.

#include <cstddef>
#include <span>
#include <vector>

#include "music/TunePlayer.h"
#include "system/sound/SoundOutput.h"

namespace musictest {

// One pass of the tune: bars 1-2 twice by the pattern loop, then bars 3-4, i.e. 96 rows of 6 ticks,
// and a tick at 125 BPM lasts 2.5 / 125 s = 960 frames at 48,000 frames a second.
inline constexpr std::size_t PassBytes = 96 * 6 * 960 * sound::BytesPerFrame;

// The committed tune, resources/velnora.xm.
std::vector<std::byte> tuneFile();

// The first `bytes` of what the module sounds like when played from its start without a pause.
std::vector<std::byte> soundOf(std::span<const std::byte> module, std::size_t bytes);

bool isSilent(std::span<const std::byte> sound);

// The number of threads the test program runs right now (defined in the system's own file).
std::size_t threadCount();

// Waits until the player has rendered a play-once tune to its end; false if it has not after a long
// while (it loops, or it is stuck).
bool waitUntilEnded(const music::TunePlayer& player);

}  // namespace musictest
