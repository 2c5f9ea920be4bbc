#pragma once
// What a PlayTune call asks for, carried out on a given player: the flags say where the module comes
// from and how it plays. uF_vb's PlayTune is this, on the player of the system's sound device.

#include <cstdint>

#include "music/TunePlayer.h"

namespace music {

// Bits of the flags argument.
inline constexpr std::uint32_t TuneFromMemory = 1;  // source: address of the module, param: its size
inline constexpr std::uint32_t TuneFromFile = 2;    // source: a file name (Windows-1252, NUL-ended)
inline constexpr std::uint32_t TunePlayOnce = 8;    // stop at the end of the order list
inline constexpr std::uint32_t TuneStartPaused = 16;
// With neither of the first two bits, source is a resource number (or a name, "#101" style) and
// param the module whose resources are searched: 0 for the program's own.

// Stops the tune that plays and waits until it has stopped; then, unless source is 0, starts the
// tune that source, param and flags name. Non-zero when a tune has started, 0 otherwise.
std::uint32_t playTune(TunePlayer& player, std::uintptr_t source, std::uintptr_t param, std::uint32_t flags);

}  // namespace music
