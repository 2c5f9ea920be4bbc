#pragma once
// Objects of the program's that are made on first use and destroyed with the application object:
// a thread among them is stopped and joined then, once the calls already given have run, before the
// program's static objects (the sound system's among them) are destroyed.

#include <QCoreApplication>
#include <utility>

#include "threads/WorkerThread.h"

namespace threads {

// The one `Object` of this `Owner`, made on first use. Called from the windows' thread.
template <typename Object, typename Owner = Object>
Object& applicationObject() {
    static Object* object = nullptr;
    if (!object) {
        object = new Object;
        qAddPostRoutine([] {
            delete object;
            object = nullptr;
        });
    }
    return *object;
}

// Runs `call` on Owner's own thread after every call given before it; returns at once.
template <typename Owner>
void postToApplicationThread(WorkerThread::Call call) {
    applicationObject<WorkerThread, Owner>().post(std::move(call));
}

}  // namespace threads
