#include "system/clipboard/ClipboardReader.h"

#include <QCoreApplication>
#include <QPointer>

#include "system/clipboard/SystemClipboardReader.h"

namespace clipboard {
namespace {

struct ReaderState {
    ClipboardReader* replacement = nullptr;
    SystemClipboardReader* system = nullptr;
    bool pending = false;
    // Changes when the reader is replaced or ended, so that an answer of the one before is ignored.
    unsigned generation = 0;
};

ReaderState& state() {
    static ReaderState readers;
    return readers;
}

void forgetPending() {
    state().pending = false;
    ++state().generation;
}

}  // namespace

// The system's reader ends with the application object: its thread is stopped and joined then,
// before the program's static objects go.
ClipboardReader& reader() {
    ReaderState& readers = state();
    if (readers.replacement) return *readers.replacement;
    if (!readers.system) {
        readers.system = new SystemClipboardReader;
        qAddPostRoutine([] {
            delete state().system;
            state().system = nullptr;
            forgetPending();
        });
    }
    return *readers.system;
}

void setReader(ClipboardReader* reader) {
    state().replacement = reader;
    forgetPending();
}

bool ask(const Request& request, const QObject* context, std::function<void(const Answer&)> done) {
    ClipboardReader& current = reader();
    ReaderState& readers = state();
    if (readers.pending) return false;
    readers.pending = true;
    const unsigned generation = readers.generation;
    const bool hasContext = context != nullptr;
    current.read(request, [generation, hasContext, guard = QPointer<const QObject>(context),
                           done = std::move(done)](const Answer& answer) {
        if (state().generation != generation) return;
        state().pending = false;
        if (hasContext && !guard) return;
        done(answer);
    });
    return true;
}

bool pending() { return state().pending; }

}  // namespace clipboard
