#pragma once
// Turns an XM module (FastTracker 2 Extended Module) into sound in the output format: libxmp loads
// the module, plays its order list and mixes its channels.

#include <cstddef>
#include <memory>
#include <span>

namespace music {

// Whether the bytes begin as an XM module does (its 17-byte signature).
bool looksLikeXm(std::span<const std::byte> module);

class TuneRenderer {
public:
    // Loads the module and readies it to play from its start; nullptr when it is not a readable XM
    // module. The bytes are copied: they need not outlive the call. At the end of the order list
    // the tune goes on at the module's restart position (0 when that is not below the song length),
    // for ever, or it ends there when `playOnce` is set.
    static std::unique_ptr<TuneRenderer> load(std::span<const std::byte> module, bool playOnce);

    ~TuneRenderer();
    TuneRenderer(const TuneRenderer&) = delete;
    TuneRenderer& operator=(const TuneRenderer&) = delete;

    // Fills `sound` (a whole number of frames) with the tune's next stretch. False once a play-once
    // tune has ended: then `sound` holds nothing of it. The stretch in which the tune ends is
    // filled up with silence.
    bool render(std::span<std::byte> sound);

private:
    struct Context;
    TuneRenderer(std::unique_ptr<Context> context, bool playOnce);

    std::unique_ptr<Context> context_;
    bool playOnce_;
};

}  // namespace music
