#pragma once
// What the About window asks of the sound: how many output devices there are, and the three
// entries of the tune player. Tests put a recorder in its place.

#include <cstdint>

namespace music {

class MusicSystem {
public:
    virtual ~MusicSystem() = default;
    virtual int deviceCount() = 0;
    virtual std::uint32_t PlayTune(std::uintptr_t source, std::uintptr_t param, std::uint32_t flags) = 0;
    virtual void PauseTune() = 0;
    virtual void ResumeTune() = 0;

    // The program's own sound system.
    static MusicSystem& standard();
};

}  // namespace music
