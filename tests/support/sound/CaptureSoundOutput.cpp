/*
 * Records every byte queued to it, one recording per open(), and lets the test decide how much of
 * it counts as played. One mutex guards all state, and one condition variable announces each
 * change. A player thread calls queuedBytes() and waitForPlayback() in turn, while the test thread
 * calls allow() or playUpTo() to release more and then waits until the player is idle again. The
 * two allowance counters tie these together: the player is reported as waiting only once it has
 * read the queue after the latest allowance.
 */
#include "support/sound/CaptureSoundOutput.h"

namespace sound {
namespace {

// How long a waiting player sleeps at most before it looks at its own signals again.
constexpr std::chrono::milliseconds PlayerWait{2};

}  // namespace

bool CaptureSoundOutput::open() {
    std::lock_guard lock(mutex_);
    note("open");
    if (openFails_) return false;
    open_ = true;
    played_ = 0;
    // Each open gets a new recording, so recording() sees only the bytes queued since the last
    // open, and played_ restarts at zero alongside it.
    recordings_.emplace_back();
    return true;
}

bool CaptureSoundOutput::queue(std::span<const std::byte> sound) {
    {
        std::lock_guard lock(mutex_);
        note("queue");
        if (queueFails_ || !open_) return false;
        recordings_.back().insert(recordings_.back().end(), sound.begin(), sound.end());
    }
    changed_.notify_all();
    return true;
}

std::size_t CaptureSoundOutput::queuedBytes() {
    std::lock_guard lock(mutex_);
    // Notes which allowance the player saw here; waitForPlayback() compares it with allowance_ to
    // tell whether this look came after the test's latest allow().
    checkedAllowance_ = allowance_;
    if (!open_) return 0;
    const std::size_t recorded = recordings_.back().size();
    // Example: 5000 bytes recorded and 3000 allowed gives 2000 queued; an allowance larger than
    // the recording gives 0 rather than wrapping around.
    return recorded > played_ ? recorded - played_ : 0;
}

void CaptureSoundOutput::waitForPlayback() {
    std::unique_lock lock(mutex_);
    // The player waits at the test's latest allowance only if it has looked at the queue since.
    playerWaits_ = checkedAllowance_ == allowance_;
    changed_.notify_all();
    // Sleeps at most PlayerWait, or until allow() clears the flag, then returns so the player can
    // look at its own signals.
    changed_.wait_for(lock, PlayerWait, [this] { return !playerWaits_; });
}

void CaptureSoundOutput::clear() {
    std::lock_guard lock(mutex_);
    note("clear");
}

void CaptureSoundOutput::close() {
    std::lock_guard lock(mutex_);
    note("close");
    open_ = false;
}

int CaptureSoundOutput::deviceCount() {
    std::lock_guard lock(mutex_);
    note("count");
    return 1;  // the one device it stands for
}

void CaptureSoundOutput::setOpenFails(bool fails) {
    std::lock_guard lock(mutex_);
    openFails_ = fails;
}

void CaptureSoundOutput::setQueueFails(bool fails) {
    std::lock_guard lock(mutex_);
    queueFails_ = fails;
}

void CaptureSoundOutput::allow(std::size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        played_ = bytes;
        ++allowance_;
        playerWaits_ = false;
    }
    changed_.notify_all();
}

bool CaptureSoundOutput::playUpTo(std::size_t bytes) {
    allow(bytes);
    std::unique_lock lock(mutex_);
    // Returns true once waitForPlayback() sets playerWaits_ after this allowance; allow() cleared
    // the flag first, so a wait left over from before does not count.
    return changed_.wait_for(lock, LongWhile, [this] { return playerWaits_; });
}

std::vector<std::byte> CaptureSoundOutput::recording() const {
    std::lock_guard lock(mutex_);
    return recordings_.empty() ? std::vector<std::byte>{} : recordings_.back();
}

std::vector<std::vector<std::byte>> CaptureSoundOutput::recordings() const {
    std::lock_guard lock(mutex_);
    return recordings_;
}

std::vector<std::string> CaptureSoundOutput::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

bool CaptureSoundOutput::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

void CaptureSoundOutput::note(const std::string& call) {
    // Consecutive queues collapse into one entry, so the calls read open, queue, close however
    // many buffers were queued.
    if (call == "queue" && !calls_.empty() && calls_.back() == call) return;
    calls_.push_back(call);
}

}  // namespace sound
