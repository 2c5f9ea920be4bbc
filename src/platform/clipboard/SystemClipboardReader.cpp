/*
 * Chooses, per read, between an X11 reader and Qt's own reader `qt_`. The X11 reader exists only
 * on the xcb platform and only when it connected, and it serves a mode only while the program does
 * not own that mode's content. `read` and `mayHaveText` both go through `readerFor`, so both pick
 * the same reader for a mode.
 */
#include "platform/clipboard/SystemClipboardReader.h"

#include <QClipboard>
#include <QGuiApplication>

namespace clipboard {

SystemClipboardReader::SystemClipboardReader(std::chrono::milliseconds silence) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    x11_ = std::make_unique<X11ClipboardReader>(silence);
    // A reader that could not connect is dropped, so every mode falls back to `qt_`.
    if (!x11_->connected()) x11_.reset();
}

SystemClipboardReader::~SystemClipboardReader() = default;

// Qt knows without asking the X server whether the program owns the clipboard or the selection.
ClipboardReader& SystemClipboardReader::readerFor(Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ownContent = mode == Mode::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (x11_ && !ownContent) return *x11_;
    return qt_;
}

void SystemClipboardReader::read(const Request& request, Done done) {
    readerFor(request.mode).read(request, std::move(done));
}

bool SystemClipboardReader::mayHaveText(Mode mode) { return readerFor(mode).mayHaveText(mode); }

}  // namespace clipboard
