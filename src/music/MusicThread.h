#pragma once
// The thread on which the program talks to the sound system: counting the devices, starting and
// stopping the tune, pausing and resuming it. A sound server that is slow or never answers holds
// only this thread, never the windows. Calls run one at a time, in the order they were given.

#include <functional>

namespace music {

using MusicCall = std::function<void()>;

// Runs `call` on the program's music thread, after every call given before it; returns at once.
// The thread ends with the application object, once the calls given so far have run.
void runOnMusicThread(MusicCall call);

}  // namespace music
