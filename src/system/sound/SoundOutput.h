#pragma once
// The sound output device, as the music player sees it: the system's default output opened for one
// fixed format, a queue of sound bytes that the device plays in order, and the device count.
//
// The real device is SdlSoundOutput on Linux and WaveOutSoundOutput on Windows (see
// SystemSoundOutput.h); tests put a CaptureSoundOutput in its place.

#include <cstddef>
#include <span>

namespace sound {

// The one format the program plays: signed 16-bit samples, two channels, 48,000 frames a second.
inline constexpr int SampleRate = 48000;
inline constexpr int ChannelCount = 2;
inline constexpr std::size_t BytesPerFrame = 4;
inline constexpr std::size_t BytesPerSecond = SampleRate * BytesPerFrame;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Opens the default output device for the format above and starts it playing. False when there
    // is no device or it refuses; then nothing is held.
    virtual bool open() = 0;

    // Adds sound to the end of the queue. False when the device refuses it.
    virtual bool queue(std::span<const std::byte> sound) = 0;

    // How many bytes are queued and not played yet.
    virtual std::size_t queuedBytes() = 0;

    // Waits a little while the device plays some of the queue: a few tens of milliseconds at most,
    // so that a caller waiting in a loop still sees its own signals promptly.
    virtual void waitForPlayback() = 0;

    // Drops whatever is queued: no more of it will sound.
    virtual void clear() = 0;

    // Closes the device and releases everything that open() took. Harmless when it is not open.
    virtual void close() = 0;

    // How many output devices the system reports (0 when there are none).
    virtual int deviceCount() = 0;
};

}  // namespace sound
