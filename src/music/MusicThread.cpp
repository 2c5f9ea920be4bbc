#include "music/MusicThread.h"

#include <QCoreApplication>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace music {
namespace {

class MusicThread {
public:
    MusicThread() : thread_([this] { run(); }) {}

    // The calls already given still run, then the thread ends.
    ~MusicThread() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void post(MusicCall call) {
        {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        wake_.notify_one();
    }

private:
    void run() {
        for (;;) {
            MusicCall call;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return ending_ || !calls_.empty(); });
                if (calls_.empty()) return;
                call = std::move(calls_.front());
                calls_.pop_front();
            }
            call();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<MusicCall> calls_;
    bool ending_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace

// The thread ends with the application object, after the calls already given (the tune is
// stopped): before the program's static objects, the sound system's among them, are destroyed.
MusicThread*& runningThread() {
    static MusicThread* thread = nullptr;
    return thread;
}

void runOnMusicThread(MusicCall call) {
    if (!runningThread()) {
        runningThread() = new MusicThread;
        qAddPostRoutine([] {
            delete runningThread();
            runningThread() = nullptr;
        });
    }
    runningThread()->post(std::move(call));
}

}  // namespace music
