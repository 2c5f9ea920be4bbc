#pragma once
// The three entries through which the About window reaches the music player, and the count of sound
// devices that decides whether it calls them.
//
// The tune plays on the system's default sound output. Calls come from the user-interface thread.

#include <cstdint>

namespace music::uF_vb {

// Stops the tune that plays and waits until it has stopped; then, unless `source` is 0, starts the
// tune that the arguments name (see music::playTune for the flag bits). Non-zero when it has
// started; 0 otherwise, silently. `source` and `param` hold an address when the flags say so, so
// they are pointer-sized.
std::uint32_t PlayTune(std::uintptr_t source, std::uintptr_t param, std::uint32_t flags);

// Set and clear the pause state. Allowed at any time, also when nothing plays.
void PauseTune();
void ResumeTune();

// The number of sound output devices the system reports; 0 when it has none.
int SoundDeviceCount();

}  // namespace music::uF_vb
