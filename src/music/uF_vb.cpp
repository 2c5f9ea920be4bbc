/*
 * Binds the About window's entries to one player on the system's sound output, each made on first
 * use.
 */
#include "music/uF_vb.h"

#include <memory>

#include "music/TunePlayer.h"
#include "music/TuneRequest.h"
#include "system/sound/SystemSoundOutput.h"

namespace music::uF_vb {
namespace {

sound::SoundOutput& systemOutput() {
    static const std::unique_ptr<sound::SoundOutput> output = sound::makeSystemSoundOutput();
    return *output;
}

music::TunePlayer& systemPlayer() {
    // The output finishes construction first, so it outlives this player, whose destructor stops
    // the tune and closes the device.
    static music::TunePlayer player(systemOutput());
    return player;
}

}  // namespace

std::uint32_t PlayTune(std::uintptr_t source, std::uintptr_t param, std::uint32_t flags) {
    return music::playTune(systemPlayer(), source, param, flags);
}

void PauseTune() { systemPlayer().pause(); }

void ResumeTune() { systemPlayer().resume(); }

int SoundDeviceCount() { return systemOutput().deviceCount(); }

}  // namespace music::uF_vb
