#pragma once
// Reads the clipboard through Qt's QClipboard, at once. It serves the program's own content (which
// Qt holds in the program, with no other program to ask) and the platforms where Qt's clipboard
// does not wait on another program: the offscreen one of the widget tests, and Wayland.

#include "system/clipboard/ClipboardReader.h"

namespace clipboard {

class QtClipboardReader : public ClipboardReader {
public:
    // Answers before it returns.
    void read(const Request& request, Done done) override;
    bool mayHaveText(Mode mode) override;
};

}  // namespace clipboard
