#pragma once
// A worker thread of the program's that is made on first use and ends with the application object,
// once the calls already given have run: before the program's static objects (the sound system's
// among them) are destroyed. Each `Owner` type has a thread of its own.

#include <QCoreApplication>
#include <utility>

#include "threads/WorkerThread.h"

namespace threads {

// Runs `call` on Owner's thread after every call given before it; returns at once. Called from the
// windows' thread.
template <typename Owner>
void postToApplicationThread(WorkerThread::Call call) {
    static WorkerThread* thread = nullptr;
    if (!thread) {
        thread = new WorkerThread;
        qAddPostRoutine([] {
            delete thread;
            thread = nullptr;
        });
    }
    thread->post(std::move(call));
}

}  // namespace threads
