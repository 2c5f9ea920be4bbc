/*
 * Maps the sound button's caption to its next caption and tune call; other captions give no step.
 */
#include "SoundButton.h"

namespace about {

std::optional<SoundButtonStep> soundButtonStep(std::string_view caption) {
    if (caption == SoundPausedCaption) return SoundButtonStep{SoundPlayingCaption, TuneCall::Resume};
    if (caption == SoundPlayingCaption) return SoundButtonStep{SoundPausedCaption, TuneCall::Pause};
    return std::nullopt;
}

}  // namespace about
