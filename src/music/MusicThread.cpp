#include "music/MusicThread.h"

#include <QCoreApplication>
#include <utility>

#include "threads/WorkerThread.h"

namespace music {
namespace {

// The thread ends with the application object, after the calls already given (the tune is
// stopped): before the program's static objects, the sound system's among them, are destroyed.
threads::WorkerThread*& runningThread() {
    static threads::WorkerThread* thread = nullptr;
    return thread;
}

}  // namespace

void runOnMusicThread(MusicCall call) {
    if (!runningThread()) {
        runningThread() = new threads::WorkerThread;
        qAddPostRoutine([] {
            delete runningThread();
            runningThread() = nullptr;
        });
    }
    runningThread()->post(std::move(call));
}

}  // namespace music
