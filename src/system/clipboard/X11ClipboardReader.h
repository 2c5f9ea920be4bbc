#pragma once
// Reads the X11 clipboard (CLIPBOARD) and selection (PRIMARY) on a thread of its own, with a
// connection to the X server and a hidden window of its own, so that an owner that is slow or never
// answers holds only that thread. It asks the owner to convert the selection into a property of its
// window (ConvertSelection), waits for the owner's SelectionNotify, and reads the property; large
// contents come in parts (the INCR protocol). The answer goes to the windows' thread as a queued
// call. The owner may stay silent for `silence`, for its answer and between two parts, and the
// whole read may take `whole`; then the read ends with Answer::timedOut. A read ends at once when
// the selection gets a new owner: a text is then read from the new owner, within the same time.
// What was dropped belongs to the drop's program alone: it is asked for as of the drop's time, its
// answer is awaited whoever takes XDND's selection meanwhile (a newer drag), and nothing more is
// asked once someone has.
// A content larger than `most` bytes is not taken, and formats kept together never pass it: a
// format that would is left out. The formats a text is kept beside leave out X11's names for text
// (UTF8_STRING, STRING, TEXT, COMPOUND_TEXT) and the selection's bookkeeping targets, which hold no
// data but describe the selection or make its owner act (TARGETS, MULTIPLE, TIMESTAMP, SAVE_TARGETS,
// DELETE, INSERT_SELECTION, INSERT_PROPERTY, by their own names or as a MIME type that ends in "-"
// and the name).

#include <chrono>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <optional>

#include "system/clipboard/ClipboardReader.h"

namespace clipboard {

class X11ClipboardReader : public ClipboardReader {
public:
    static constexpr std::chrono::milliseconds DefaultSilence{5000};
    static constexpr std::chrono::milliseconds DefaultWhole{10000};
    static constexpr qsizetype DefaultMost = qsizetype(256) << 20;  // 256 MiB

    // Connects to the X server of DISPLAY (the one the program's windows are on).
    explicit X11ClipboardReader(std::chrono::milliseconds silence = DefaultSilence,
                                std::chrono::milliseconds whole = DefaultWhole, qsizetype most = DefaultMost);
    // Stops the thread at once; a read still waiting is given no answer.
    ~X11ClipboardReader() override;

    // False when the X server could not be reached; reads then answer nothing but time-outs.
    bool connected() const;

    void read(const Request& request, Done done) override;
    // Whether the selection has an owner, asked of the X server (which answers, never the owner).
    bool mayHaveText(Mode mode) override;
    // The window that owns the selection now (see selectionOwnerNow).
    std::optional<std::uint64_t> contentMark(Mode mode) override;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

// Who owns the clipboard or the selection at this moment, asked of the X server through the
// windows' own connection (the server answers at once, never the owner); none when the program's
// windows are not on an X server. Qt learns that another program took the clipboard only when its
// event loop gets there, so this is what tells whether the program's own content is still the
// clipboard's.
struct SelectionOwner {
    std::uint32_t window = 0;  // 0: nobody
    bool thisProgram = false;
};
std::optional<SelectionOwner> selectionOwnerNow(Mode mode);

}  // namespace clipboard
