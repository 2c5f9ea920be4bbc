/*
 * Runs posted calls on one thread in order. post queues a call under the mutex and wakes run,
 * which takes one call at a time and runs it unlocked; the destructor sets ending_ and joins.
 */
#include "threads/WorkerThread.h"

#include <utility>

namespace threads {

WorkerThread::WorkerThread() : thread_([this] { run(); }) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WorkerThread::post(Call call) {
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    wake_.notify_one();
}

void WorkerThread::run() {
    for (;;) {
        Call call;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !calls_.empty(); });
            // Ends only once the queue is empty, so calls posted before the destructor still run
            // after ending_ is set.
            if (calls_.empty()) return;
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        call();
    }
}

}  // namespace threads
