#include "music/MusicSystem.h"

#include "music/uF_vb.h"

namespace music {

namespace {

// The system's sound device and the tune player, through the uF_vb entries.
class StandardMusicSystem : public MusicSystem {
public:
    int deviceCount() override { return music::uF_vb::SoundDeviceCount(); }
    std::uint32_t PlayTune(std::uintptr_t source, std::uintptr_t param, std::uint32_t flags) override {
        return static_cast<std::uint32_t>(music::uF_vb::PlayTune(source, param, flags));
    }
    void PauseTune() override { music::uF_vb::PauseTune(); }
    void ResumeTune() override { music::uF_vb::ResumeTune(); }
};

}  // namespace

MusicSystem& MusicSystem::standard() {
    static StandardMusicSystem sound;
    return sound;
}

}  // namespace music
