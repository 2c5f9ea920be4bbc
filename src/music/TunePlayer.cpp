/*
 * Plays one tune at a time. play stops any earlier tune, loads a renderer, opens the device and
 * queues a first chunk, then hands feeding to a thread. That thread tops up the device queue one
 * chunk at a time, writing silence while paused, until stop is asked for, the tune ends or the
 * device refuses. stop joins the thread before release frees the device, renderer and buffer, so
 * the two threads never touch them at once.
 */
#include "music/TunePlayer.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "system/sound/AudioThreadPriority.h"

namespace music {

TunePlayer::TunePlayer(sound::SoundOutput& output) : output_(output) {}

TunePlayer::~TunePlayer() { stop(); }

bool TunePlayer::play(std::span<const std::byte> module, PlayOptions options) {
    stop();
    try {
        if (start(module, options)) return true;
    } catch (const std::bad_alloc&) {     // no memory for the module or its sound
    } catch (const std::system_error&) {  // no thread could be started
    }
    // Every failure, whether returned or thrown, lands here and undoes whatever start had
    // acquired.
    release();
    return false;
}

bool TunePlayer::start(std::span<const std::byte> module, PlayOptions options) {
    renderer_ = TuneRenderer::load(module, options.playOnce);
    if (!renderer_) return false;
    chunk_.resize(ChunkBytes);
    deviceOpen_ = output_.open();
    if (!deviceOpen_) return false;
    // The first stretch is written here, so that a device that takes nothing counts as a failure
    // to start and the sound begins at once.
    const Feed first = feed(options.startPaused);
    if (first == Feed::DeviceRefused) return false;
    paused_ = options.startPaused;
    // A play-once tune that ends within the first chunk still reports success but starts no
    // thread.
    playing_ = first == Feed::Queued;
    if (playing_) thread_ = std::thread(&TunePlayer::run, this);
    return true;
}

void TunePlayer::stop() {
    stopRequested_ = true;
    if (thread_.joinable()) thread_.join();
    stopRequested_ = false;
    release();
}

void TunePlayer::release() {
    playing_ = false;
    if (deviceOpen_) {
        output_.clear();
        output_.close();
        deviceOpen_ = false;
    }
    renderer_.reset();
    chunk_ = {};
}

void TunePlayer::pause() { paused_ = true; }
void TunePlayer::resume() { paused_ = false; }
bool TunePlayer::paused() const { return paused_; }
bool TunePlayer::playing() const { return playing_; }

TunePlayer::Feed TunePlayer::feed(bool silent) {
    if (silent)
        std::ranges::fill(chunk_, std::byte{0});
    else if (!renderer_->render(chunk_))
        return Feed::TuneEnded;
    return output_.queue(chunk_) ? Feed::Queued : Feed::DeviceRefused;
}

void TunePlayer::run() {
    sound::raiseCurrentThreadPriority();
    while (!stopRequested_) {
        // Once 64 KiB is queued, it waits for playback instead of rendering further ahead.
        if (output_.queuedBytes() >= QueueBytes) {
            output_.waitForPlayback();
            continue;
        }
        if (feed(paused_) != Feed::Queued) break;
    }
    playing_ = false;
}

}  // namespace music
