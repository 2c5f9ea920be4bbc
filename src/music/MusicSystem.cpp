#include "music/MusicSystem.h"

#include "music/uF_vb.h"

namespace {

// The system's sound device and the tune player, through the uF_vb entries.
class StandardMusicSystem : public MusicSystem {
public:
    int deviceCount() override { return uF_vb::SoundDeviceCount(); }
    std::uint32_t PlayTune(std::uintptr_t source, std::uintptr_t param, std::uint32_t flags) override {
        return static_cast<std::uint32_t>(uF_vb::PlayTune(source, param, flags));
    }
    void PauseTune() override { uF_vb::PauseTune(); }
    void ResumeTune() override { uF_vb::ResumeTune(); }
};

}  // namespace

MusicSystem& MusicSystem::standard() {
    static StandardMusicSystem sound;
    return sound;
}
