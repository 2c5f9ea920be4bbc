#pragma once
// Plays one tune at a time on a thread of its own, which keeps the sound output's queue filled so
// that the music goes on without gaps however busy the user-interface thread is.
//
// Every call comes from one thread (the user-interface thread). The only state the two threads
// share is the pause switch and the stop signal, both lock-free atomics; the player thread alone
// touches the module and the device between a start and the stop that joins it.

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "music/TuneRenderer.h"
#include "system/sound/SoundOutput.h"

namespace music {

struct PlayOptions {
    bool playOnce = false;     // stop at the end of the order list instead of looping
    bool startPaused = false;  // begin in the paused state
};

class TunePlayer {
public:
    // About a third of a second of sound is kept queued.
    static constexpr std::size_t QueueBytes = 64 * 1024;
    // The stretch rendered at a time: about 43 ms.
    static constexpr std::size_t ChunkBytes = 8 * 1024;

    explicit TunePlayer(sound::SoundOutput& output);
    ~TunePlayer();
    TunePlayer(const TunePlayer&) = delete;
    TunePlayer& operator=(const TunePlayer&) = delete;

    // Stops the tune that plays, then plays the XM module in `module` from its start and sets the
    // pause state from the options. False when the module cannot be read, memory runs out or the
    // device cannot be opened or written: then nothing is held and the pause state is unchanged.
    bool play(std::span<const std::byte> module, PlayOptions options);

    // Ends the tune: tells the player thread to end, waits for it, clears and closes the device and
    // frees the module. Afterwards no sound comes and nothing is held. Harmless when nothing plays.
    void stop();

    // The pause state: while paused, silence goes to the device and the song position is held.
    // Either call is allowed at any time; the change is heard after the sound already queued.
    void pause();
    void resume();
    bool paused() const;

    // True from a successful play() until stop(), or until a play-once tune has been rendered to
    // its end.
    bool playing() const;

private:
    enum class Feed { Queued, TuneEnded, DeviceRefused };

    bool start(std::span<const std::byte> module, PlayOptions options);
    Feed feed(bool silent);
    void run();
    void release();

    sound::SoundOutput& output_;
    std::unique_ptr<TuneRenderer> renderer_;
    std::vector<std::byte> chunk_;
    bool deviceOpen_ = false;
    std::thread thread_;
    std::atomic<bool> paused_{false};
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> playing_{false};
};

}  // namespace music
