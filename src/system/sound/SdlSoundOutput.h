#pragma once
// The system's default sound output, reached through the audio subsystem of SDL2 (and nothing else of
// SDL). A machine without sound stays silent in every sense: no device, no messages on the terminal.

#include <cstddef>
#include <cstdint>
#include <span>

#include "system/sound/SoundOutput.h"

namespace sound {

class SdlSoundOutput final : public SoundOutput {
public:
    SdlSoundOutput() = default;
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    bool open() override;
    bool queue(std::span<const std::byte> sound) override;
    std::size_t queuedBytes() override;
    void waitForPlayback() override;
    void clear() override;
    void close() override;
    int deviceCount() override;

private:
    std::uint32_t device_ = 0;  // SDL's device id; 0 while closed
};

}  // namespace sound
