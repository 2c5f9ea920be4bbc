#pragma once
// The music button cmdSound: its caption is the play state. "U" (the speaker) means playing or
// ready to play and is the caption every new About window starts with; "V" (the crossed-out
// speaker) means paused.

#include <optional>
#include <string_view>

namespace music {

inline constexpr std::string_view SoundPlayingCaption = "U";
inline constexpr std::string_view SoundPausedCaption = "V";

enum class TuneCall { Pause, Resume };

// What a click does: first show the caption, then make the call (PauseTune or ResumeTune).
struct MusicButtonStep {
    std::string_view caption;
    TuneCall call;
};

// The step for a click on a button that shows `caption`: "V" resumes, "U" pauses (exact,
// case-sensitive captions); any other caption does nothing. The device count plays no part: without
// a device the caption still alternates and the calls change nothing that can be heard.
std::optional<MusicButtonStep> musicButtonStep(std::string_view caption);

}  // namespace music
