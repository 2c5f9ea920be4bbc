#include "system/clipboard/ClipboardReader.h"
#include "system/clipboard/QtClipboardReader.h"

namespace clipboard {

// Windows answers a read of the clipboard at once, whichever program put it there, so Qt's reader
// serves it all.
ClipboardReader& programReader() {
    static QtClipboardReader reader;
    return reader;
}

}  // namespace clipboard
