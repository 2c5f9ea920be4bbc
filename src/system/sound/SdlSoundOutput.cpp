#include "system/sound/SdlSoundOutput.h"

#include <SDL.h>
#include <SDL_audio.h>
#include <SDL_hints.h>
#include <SDL_stdinc.h>
#include <alsa/asoundlib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "system/sound/SystemSoundOutput.h"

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

SDL_AudioSpec ourFormat() {
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = ChannelCount;
    wanted.samples = DeviceBufferFrames;
    return wanted;
}

// Whether the output `name` (the default one for none) can be opened; it is closed again at once,
// before it has played anything.
bool opens(const char* name) {
    const SDL_AudioSpec wanted = ourFormat();
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(name, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_CloseAudioDevice(device);
    return device != 0;
}

}  // namespace

std::unique_ptr<SoundOutput> makeSystemSoundOutput() { return std::make_unique<SdlSoundOutput>(); }

SdlSoundOutput::~SdlSoundOutput() { close(); }

bool SdlSoundOutput::open() {
    close();
    if (!startAudioSubsystem()) return false;
    const SDL_AudioSpec wanted = ourFormat();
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

// A listed output counts only when it can be opened: a sound library may list a default output
// that leads nowhere (a sound server that is not running, a card that is gone). Where the outputs
// cannot be listed, the default output tells whether there is one.
int SdlSoundOutput::deviceCount() {
    if (!startAudioSubsystem()) return 0;
    const int listed = SDL_GetNumAudioDevices(0);
    int count = listed < 0 && opens(nullptr) ? 1 : 0;
    for (int device = 0; device < listed; ++device)
        if (opens(SDL_GetAudioDeviceName(device, 0))) ++count;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return count;
}

}  // namespace sound
