#pragma once
// Reads the clipboard through Qt's QClipboard, at once. It serves the program's own content (which
// Qt holds in the program, with no other program to ask) and every content where the program runs
// without an X server, as on the offscreen platform of the widget tests (platform/AppSetup.h tells
// which platform the program asks for). Formats go by Qt's names for them.

#include "system/clipboard/ClipboardReader.h"

namespace clipboard {

class QtClipboardReader : public ClipboardReader {
public:
    // Answers before it returns.
    void read(const Request& request, Done done) override;
    bool mayHaveText(Mode mode) override;
};

}  // namespace clipboard
