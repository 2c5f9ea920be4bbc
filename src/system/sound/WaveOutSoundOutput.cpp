#include "system/sound/WaveOutSoundOutput.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "system/sound/SystemSoundOutput.h"

namespace sound {
namespace {

// The driver hands a buffer back after about one buffer's time, so a wait of that long either sees
// a buffer come back or shows that the device has stalled; either way the caller looks again.
constexpr DWORD PlaybackWaitMs = WaveOutSoundOutput::BufferBytes * 1000 / BytesPerSecond;

WAVEFORMATEX ourFormat() {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = ChannelCount;
    format.nSamplesPerSec = SampleRate;
    format.nAvgBytesPerSec = BytesPerSecond;
    format.nBlockAlign = BytesPerFrame;
    format.wBitsPerSample = 16;
    return format;
}

}  // namespace

std::unique_ptr<SoundOutput> makeSystemSoundOutput() { return std::make_unique<WaveOutSoundOutput>(); }

WaveOutSoundOutput::~WaveOutSoundOutput() { close(); }

bool WaveOutSoundOutput::open() {
    close();
    // The memory first: a program out of memory holds nothing of the device.
    buffers_.resize(BufferCount * BufferBytes);
    bufferDone_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    const WAVEFORMATEX format = ourFormat();
    // The mapper converts to whatever the device takes, so the ring keeps our format.
    if (bufferDone_ == nullptr
        || waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(bufferDone_), 0, CALLBACK_EVENT)
               != MMSYSERR_NOERROR) {
        device_ = nullptr;
        close();
        return false;
    }
    return true;
}

bool WaveOutSoundOutput::queue(std::span<const std::byte> sound) {
    if (device_ == nullptr) return false;
    const std::size_t pieces = (sound.size() + BufferBytes - 1) / BufferBytes;
    if (pieces > BufferCount) return false;
    for (std::size_t piece = 0; piece < pieces; ++piece)
        if (!isFree((next_ + piece) % BufferCount)) return false;
    for (std::size_t start = 0; start < sound.size(); start += BufferBytes) {
        if (!write(next_, sound.subspan(start, std::min(BufferBytes, sound.size() - start)))) return false;
        next_ = (next_ + 1) % BufferCount;
    }
    return true;
}

std::size_t WaveOutSoundOutput::queuedBytes() {
    std::size_t queued = 0;
    for (std::size_t slot = 0; slot < BufferCount; ++slot)
        if (!isFree(slot)) queued += headers_[slot].dwBufferLength;
    return queued;
}

void WaveOutSoundOutput::waitForPlayback() {
    if (bufferDone_ != nullptr) WaitForSingleObject(bufferDone_, PlaybackWaitMs);
}

void WaveOutSoundOutput::clear() {
    // The driver marks every buffer it still held as done.
    if (device_ != nullptr) waveOutReset(device_);
}

void WaveOutSoundOutput::close() {
    if (device_ != nullptr) {
        waveOutReset(device_);
        for (std::size_t slot = 0; slot < BufferCount; ++slot) unprepare(slot);
        waveOutClose(device_);
        device_ = nullptr;
    }
    if (bufferDone_ != nullptr) {
        CloseHandle(bufferDone_);
        bufferDone_ = nullptr;
    }
    headers_ = {};
    buffers_ = {};
    next_ = 0;
}

// A device counts only when it can be opened for our format: the system may list a device that
// leads nowhere (a driver without hardware behind it). It is closed again before it plays anything.
int WaveOutSoundOutput::deviceCount() {
    const UINT listed = waveOutGetNumDevs();
    const WAVEFORMATEX format = ourFormat();
    int count = 0;
    for (UINT id = 0; id < listed; ++id) {
        HWAVEOUT probe = nullptr;
        if (waveOutOpen(&probe, id, &format, 0, 0, CALLBACK_NULL | WAVE_MAPPED) != MMSYSERR_NOERROR) continue;
        waveOutClose(probe);
        ++count;
    }
    return count;
}

// A slot is free until it is written, and again once the driver has marked it done; the driver
// sets that mark from a thread of its own.
bool WaveOutSoundOutput::isFree(std::size_t slot) {
    const DWORD flags = std::atomic_ref(headers_[slot].dwFlags).load(std::memory_order_acquire);
    return (flags & WHDR_PREPARED) == 0 || (flags & WHDR_DONE) != 0;
}

bool WaveOutSoundOutput::write(std::size_t slot, std::span<const std::byte> piece) {
    unprepare(slot);
    std::byte* buffer = buffers_.data() + slot * BufferBytes;
    std::memcpy(buffer, piece.data(), piece.size());
    WAVEHDR& header = headers_[slot];
    header = {};
    header.lpData = reinterpret_cast<LPSTR>(buffer);
    header.dwBufferLength = static_cast<DWORD>(piece.size());
    if (waveOutPrepareHeader(device_, &header, sizeof header) != MMSYSERR_NOERROR) return false;
    if (waveOutWrite(device_, &header, sizeof header) == MMSYSERR_NOERROR) return true;
    unprepare(slot);  // a refused buffer must not count as queued
    return false;
}

void WaveOutSoundOutput::unprepare(std::size_t slot) {
    if ((headers_[slot].dwFlags & WHDR_PREPARED) != 0) waveOutUnprepareHeader(device_, &headers_[slot], sizeof(WAVEHDR));
}

}  // namespace sound
