#include <QCoreApplication>
#include <utility>

#include "about/FactsReading.h"
#include "threads/WorkerThread.h"

namespace about {

namespace {

// The thread ends with the application object, once the calls already given have run.
threads::WorkerThread*& runningThread() {
    static threads::WorkerThread* thread = nullptr;
    return thread;
}

}  // namespace

void readFacts(FactsCall call) {
    if (!runningThread()) {
        runningThread() = new threads::WorkerThread;
        qAddPostRoutine([] {
            delete runningThread();
            runningThread() = nullptr;
        });
    }
    runningThread()->post(std::move(call));
}

}  // namespace about
