#pragma once
// A thread of its own that runs the calls given to it one at a time, in the order they were given.
// What is slow or never answers there (a sound server, another program that owns the clipboard)
// holds only this thread, never the windows.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace threads {

class WorkerThread {
public:
    using Call = std::function<void()>;

    WorkerThread();
    // Runs the calls already given, then ends the thread.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `call` on the thread after every call given before it; returns at once.
    void post(Call call);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Call> calls_;
    bool ending_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace threads
