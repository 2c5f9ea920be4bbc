/*
 * Maps the caption of a clicked button to its next caption and tune call; any other caption gives
 * nothing.
 */
#include "music/MusicButton.h"

namespace music {

std::optional<MusicButtonStep> musicButtonStep(std::string_view caption) {
    if (caption == SoundPausedCaption) return MusicButtonStep{SoundPlayingCaption, TuneCall::Resume};
    if (caption == SoundPlayingCaption) return MusicButtonStep{SoundPausedCaption, TuneCall::Pause};
    return std::nullopt;
}

}  // namespace music
