// The music button's click: its caption is the play state.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "music/MusicButton.h"

using music::TuneCall;

namespace {

// Only the exact upper-case one-letter captions "U" and "V" give a step. Lower case, empty,
// padded, doubled and longer captions give no step at all, so the click leaves the caption as it
// is.
TEST(MusicButton, UPausesVResumesAndAnyOtherCaptionDoesNothing) {
    struct Case {
        std::string caption;
        std::string nextCaption;  // empty: the click does nothing
        std::optional<TuneCall> call;
    };
    const std::vector<Case> cases = {
        {"U", "V", TuneCall::Pause},
        {"V", "U", TuneCall::Resume},
        {"u", "", std::nullopt},
        {"v", "", std::nullopt},
        {"", "", std::nullopt},
        {"U ", "", std::nullopt},
        {" V", "", std::nullopt},
        {"UV", "", std::nullopt},
        {"Música", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("caption \"" + c.caption + "\"");
        const auto step = music::musicButtonStep(c.caption);
        // Presence is checked first and stops the case, so the fields of a step are read only when
        // the table expects one; the trace names the failing caption.
        ASSERT_EQ(step.has_value(), c.call.has_value());
        if (!step) continue;
        EXPECT_EQ(step->caption, c.nextCaption);
        EXPECT_EQ(step->call, c.call);
    }
}

}  // namespace
