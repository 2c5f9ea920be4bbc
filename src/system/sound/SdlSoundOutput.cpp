#include "system/sound/SdlSoundOutput.h"

#include <SDL.h>
#include <SDL_audio.h>
#include <SDL_hints.h>
#include <SDL_stdinc.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace sound {
namespace {

// The frames SDL hands the device at a time: about 21 ms of sound.
constexpr Uint16 DeviceBufferFrames = 1024;

// The queue only shrinks when SDL takes the device's next buffer, so waiting for less than one
// buffer's time would mostly wake up to find nothing changed.
constexpr std::chrono::microseconds PlaybackWait{DeviceBufferFrames * 1'000'000 / SampleRate};

// libasound prints its errors (no card, no configuration) straight to the terminal; SDL reports the
// same failures through its own results, so the messages are only noise.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Starts SDL's audio subsystem alone. SDL must not take over the program's signal handlers.
bool startAudioSubsystem() {
    snd_lib_error_set_handler(ignoreAlsaError);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Velnora");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

SdlSoundOutput::~SdlSoundOutput() { close(); }

bool SdlSoundOutput::open() {
    close();
    if (!startAudioSubsystem()) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = ChannelCount;
    wanted.samples = DeviceBufferFrames;
    // No changes allowed: SDL converts to whatever the hardware takes, so the queue keeps our format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlSoundOutput::queue(std::span<const std::byte> sound) {
    return device_ != 0 && SDL_QueueAudio(device_, sound.data(), static_cast<Uint32>(sound.size())) == 0;
}

std::size_t SdlSoundOutput::queuedBytes() { return device_ == 0 ? 0 : SDL_GetQueuedAudioSize(device_); }

void SdlSoundOutput::waitForPlayback() { std::this_thread::sleep_for(PlaybackWait); }

void SdlSoundOutput::clear() {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

void SdlSoundOutput::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSoundOutput::deviceCount() {
    if (!startAudioSubsystem()) return 0;
    const int count = SDL_GetNumAudioDevices(0);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::max(count, 0);
}

}  // namespace sound
