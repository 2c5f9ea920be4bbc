#include "system/clipboard/SystemClipboardReader.h"

#include <utility>

#include "system/x11/X11.h"
#include "threads/ApplicationObjects.h"

namespace clipboard {

// The system's reader ends with the application object: its thread is stopped and joined then,
// before the program's static objects go.
ClipboardReader& programReader() { return threads::applicationObject<SystemClipboardReader>(); }

SystemClipboardReader::SystemClipboardReader(std::chrono::milliseconds silence) {
    if (!x11::qtConnection()) return;  // the windows are not on an X server
    x11_ = std::make_unique<X11ClipboardReader>(silence);
    if (!x11_->connected()) x11_.reset();
}

SystemClipboardReader::~SystemClipboardReader() = default;

// The X server tells whether the program still owns the clipboard or the selection: Qt's own idea
// of it lags until its event loop hears that another program took it, and Qt asked then would wait
// on that program.
ClipboardReader& SystemClipboardReader::readerFor(Mode mode) {
    if (!x11_) return qt_;
    if (mode == Mode::Drop) return *x11_;  // only another program's drop is read through a reader
    const auto owner = selectionOwnerNow(mode);
    return owner && owner->thisProgram ? static_cast<ClipboardReader&>(qt_) : *x11_;
}

void SystemClipboardReader::read(const Request& request, Done done) {
    readerFor(request.mode).read(request, std::move(done));
}

bool SystemClipboardReader::mayHaveText(Mode mode) { return readerFor(mode).mayHaveText(mode); }

std::optional<std::uint64_t> SystemClipboardReader::contentMark(Mode mode) {
    return x11_ ? x11_->contentMark(mode) : std::nullopt;
}

}  // namespace clipboard
