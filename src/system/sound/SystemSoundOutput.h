#pragma once
// The system's own sound output, the one the program plays on. Each build defines it beside its
// backend: SDL2's default device on Linux, the wave-out mapper on Windows.

#include <memory>

#include "system/sound/SoundOutput.h"

namespace sound {

// A new, closed output on the system's default device.
std::unique_ptr<SoundOutput> makeSystemSoundOutput();

}  // namespace sound
