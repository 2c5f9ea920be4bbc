#pragma once
// The program's clipboard reader. On an X server, what another program owns is read by the X11
// reader, off the windows' thread, and what the program itself put on the clipboard Qt holds in the
// program and gives at once; without an X server, Qt's reader reads everything.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "system/clipboard/ClipboardReader.h"
#include "system/clipboard/QtClipboardReader.h"
#include "system/clipboard/X11ClipboardReader.h"

namespace clipboard {

class SystemClipboardReader : public ClipboardReader {
public:
    explicit SystemClipboardReader(std::chrono::milliseconds silence = X11ClipboardReader::DefaultSilence);
    ~SystemClipboardReader() override;

    void read(const Request& request, Done done) override;
    bool mayHaveText(Mode mode) override;
    std::optional<std::uint64_t> contentMark(Mode mode) override;

private:
    // The reader for what another program owns: the X11 one on an X server, else Qt's.
    ClipboardReader& readerFor(Mode mode);

    QtClipboardReader qt_;
    std::unique_ptr<X11ClipboardReader> x11_;
};

}  // namespace clipboard
