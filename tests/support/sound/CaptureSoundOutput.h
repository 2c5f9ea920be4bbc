#pragma once
// A stand-in for the sound device that keeps everything queued to it, for tests.
//
// Each open() starts a new recording. The device "plays" at once as many bytes as the test has
// allowed; whatever lies beyond that stays queued, so a player that keeps its queue filled soon
// finds it full and waits. The test then looks at what was recorded, changes something, and allows
// more. Every call is written down, so a test can check their order too.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "system/sound/SoundOutput.h"

namespace sound {

class CaptureSoundOutput final : public SoundOutput {
public:
    bool open() override;
    bool queue(std::span<const std::byte> sound) override;
    std::size_t queuedBytes() override;
    void waitForPlayback() override;
    void clear() override;
    void close() override;
    int deviceCount() override;

    // What the next calls will do.
    void setOpenFails(bool fails);
    void setQueueFails(bool fails);

    // Lets the device play the first `bytes` of the current recording (and no more).
    void allow(std::size_t bytes);

    // allow(), then waits until the player has filled the queue again and waits for the device.
    // False if that does not happen within a long while (the player has ended or is stuck).
    bool playUpTo(std::size_t bytes);

    std::vector<std::byte> recording() const;              // the current (or last) recording
    std::vector<std::vector<std::byte>> recordings() const;  // one per open()
    // The calls so far: "open", "queue", "clear", "close", "count"; a run of queues is one entry.
    std::vector<std::string> calls() const;
    bool isOpen() const;

private:
    void note(const std::string& call);

    static constexpr std::chrono::seconds LongWhile{20};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::vector<std::byte>> recordings_;
    std::vector<std::string> calls_;
    std::size_t played_ = 0;
    unsigned allowance_ = 0;         // counts the calls of allow()
    unsigned checkedAllowance_ = 0;  // the allowance the player saw when it last looked at the queue
    bool open_ = false;
    bool playerWaits_ = false;
    bool openFails_ = false;
    bool queueFails_ = false;
};

}  // namespace sound
