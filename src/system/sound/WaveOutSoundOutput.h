#pragma once
// The system's default sound output on Windows: the wave-out mapper of winmm, fed from a ring of
// buffers that the driver plays in order and hands back one by one.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include <windows.h>
#include <mmsystem.h>

#include "system/sound/SoundOutput.h"

namespace sound {

class WaveOutSoundOutput final : public SoundOutput {
public:
    // The ring: each buffer holds at most BufferBytes (about 43 ms of sound), and a piece queued in
    // one call takes as many buffers as it needs. Sound beyond a free ring is refused.
    static constexpr std::size_t BufferCount = 16;
    static constexpr std::size_t BufferBytes = 8 * 1024;

    WaveOutSoundOutput() = default;
    ~WaveOutSoundOutput() override;
    WaveOutSoundOutput(const WaveOutSoundOutput&) = delete;
    WaveOutSoundOutput& operator=(const WaveOutSoundOutput&) = delete;

    bool open() override;
    bool queue(std::span<const std::byte> sound) override;
    std::size_t queuedBytes() override;
    void waitForPlayback() override;
    void clear() override;
    void close() override;
    int deviceCount() override;

private:
    bool isFree(std::size_t slot);
    bool write(std::size_t slot, std::span<const std::byte> piece);
    void unprepare(std::size_t slot);

    HWAVEOUT device_ = nullptr;             // null while closed
    HANDLE bufferDone_ = nullptr;           // set by the driver whenever it hands a buffer back
    std::array<WAVEHDR, BufferCount> headers_{};
    std::vector<std::byte> buffers_;        // BufferCount buffers of BufferBytes, while open
    std::size_t next_ = 0;                  // the slot the next piece goes to: the oldest one
};

}  // namespace sound
