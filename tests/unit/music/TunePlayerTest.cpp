// The tune player against a recording stand-in for the sound device.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "music/TunePlayer.h"
#include "support/music/MusicTestSupport.h"
#include "support/sound/CaptureSoundOutput.h"

using musictest::PassBytes;
using music::TunePlayer;
using Bytes = std::vector<std::byte>;
using Calls = std::vector<std::string>;

namespace {

// Copies the bytes from index from up to, but not including, to. Both must be at most the size.
// For example, slice(sound, PassBytes, 2 * PassBytes) is the second pass.
Bytes slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// True when some frame has a left sample that differs from its right one.
bool isStereo(const Bytes& sound) {
    // A frame is four bytes, the left sample's two and then the right's two. The bound i + 4 <=
    // size skips a trailing partial frame.
    for (std::size_t i = 0; i + 4 <= sound.size(); i += 4)
        if (std::memcmp(&sound[i], &sound[i + 2], 2) != 0) return true;
    // Identical channels in every frame, or fewer than four bytes, give false.
    return false;
}

// Members are built in the order declared, so threadsBefore is counted before the player exists.
// Members are destroyed in reverse order, so the player goes before the output it was given.
class TunePlayerTest : public testing::Test {
protected:
    const Bytes tune = musictest::tuneFile();
    const std::size_t threadsBefore = musictest::threadCount();
    sound::CaptureSoundOutput output;
    TunePlayer player{output};
};

TEST_F(TunePlayerTest, LoopsTheTuneWithoutEndEachPassTheSameInTheOutputFormat) {
    ASSERT_TRUE(player.play(tune, {}));
    ASSERT_TRUE(output.playUpTo(2 * PassBytes));
    const Bytes sound = output.recording();
    ASSERT_GE(sound.size(), 2 * PassBytes);

    const Bytes first = slice(sound, 0, PassBytes);
    EXPECT_FALSE(musictest::isSilent(first));
    EXPECT_TRUE(isStereo(first));
    // The tune repeats after exactly 11.52 s of 48,000 four-byte frames: that fixes rate and frame size.
    EXPECT_TRUE(first == slice(sound, PassBytes, 2 * PassBytes));
    EXPECT_TRUE(first == musictest::soundOf(tune, PassBytes));
    // About a third of a second stays queued beyond what the device has played.
    EXPECT_GE(sound.size() - 2 * PassBytes, TunePlayer::QueueBytes);
    EXPECT_LT(sound.size() - 2 * PassBytes, TunePlayer::QueueBytes + TunePlayer::ChunkBytes);
    EXPECT_TRUE(player.playing());
}

TEST_F(TunePlayerTest, PlayOnceEndsAfterOnePass) {
    ASSERT_TRUE(player.play(tune, {.playOnce = true}));
    // The device may take three passes, so an ending after one comes from the player and not from
    // the device holding back.
    output.allow(3 * PassBytes);
    ASSERT_TRUE(musictest::waitUntilEnded(player));
    const Bytes sound = output.recording();
    ASSERT_GE(sound.size(), PassBytes);
    EXPECT_LT(sound.size(), PassBytes + TunePlayer::ChunkBytes);
    EXPECT_TRUE(slice(sound, 0, PassBytes) == musictest::soundOf(tune, PassBytes));
    // Whatever follows the pass, less than a chunk, must be silence.
    EXPECT_TRUE(musictest::isSilent(slice(sound, PassBytes, sound.size())));
}

TEST_F(TunePlayerTest, PauseGivesSilenceAndResumeGoesOnFromTheHeldPosition) {
    ASSERT_TRUE(player.play(tune, {}));
    ASSERT_TRUE(output.playUpTo(100'000));
    // Everything recorded from here until the resume must be silence.
    const std::size_t pausedAt = output.recording().size();

    player.pause();
    ASSERT_TRUE(output.playUpTo(pausedAt + 200'000));
    const std::size_t resumedAt = output.recording().size();
    player.resume();
    ASSERT_TRUE(output.playUpTo(resumedAt + 300'000));

    Bytes sound = output.recording();
    const Bytes pause = slice(sound, pausedAt, resumedAt);
    EXPECT_GE(pause.size(), 200'000u);
    EXPECT_TRUE(musictest::isSilent(pause));
    // Without the silence, the sound is the tune played straight through.
    sound.erase(sound.begin() + static_cast<std::ptrdiff_t>(pausedAt), sound.begin() + static_cast<std::ptrdiff_t>(resumedAt));
    EXPECT_TRUE(sound == musictest::soundOf(tune, sound.size()));
}

TEST_F(TunePlayerTest, ANewPlayStopsTheOldTuneFirstAndStartsFromTheBeginning) {
    ASSERT_TRUE(player.play(tune, {}));
    ASSERT_TRUE(output.playUpTo(300'000));
    player.pause();
    ASSERT_TRUE(player.play(tune, {}));
    ASSERT_TRUE(output.playUpTo(0));

    // The old session is cleared and closed before the second open. recordings() keeps one
    // recording per session.
    EXPECT_EQ(output.calls(), (Calls{"open", "queue", "clear", "close", "open", "queue"}));
    EXPECT_FALSE(player.paused());
    const Bytes second = output.recordings().at(1);
    EXPECT_TRUE(second == musictest::soundOf(tune, second.size()));
    // One thread more than before the test: the new tune's player thread, with the old one already
    // gone.
    EXPECT_EQ(musictest::threadCount(), threadsBefore + 1);
}

TEST_F(TunePlayerTest, StopEndsTheThreadAndReleasesTheDeviceAndKeepsThePauseState) {
    // Stopping before any play must not reach the device.
    player.stop();
    EXPECT_EQ(output.calls(), Calls{}) << "a stop with nothing playing touches nothing";

    ASSERT_TRUE(player.play(tune, {}));
    ASSERT_TRUE(output.playUpTo(0));
    player.pause();
    player.stop();
    // A second stop adds no calls.
    player.stop();
    EXPECT_EQ(output.calls(), (Calls{"open", "queue", "clear", "close"}));
    EXPECT_FALSE(output.isOpen());
    EXPECT_FALSE(player.playing());
    // The pause taken before the stop survives it.
    EXPECT_TRUE(player.paused());
    EXPECT_EQ(musictest::threadCount(), threadsBefore);
}

// The user-interface thread pauses, resumes and stops while the player thread is busy rendering:
// the one place where the two threads meet without the recording device's lock between them.
TEST_F(TunePlayerTest, PauseResumeAndStopWhileThePlayerRenders) {
    ASSERT_TRUE(player.play(tune, {}));
    output.allow(4 * PassBytes);
    // Many pause and resume pairs race the render thread. Resume comes last, so after the stop
    // paused() is false.
    for (int i = 0; i < 500; ++i) {
        player.pause();
        player.resume();
    }
    player.stop();
    EXPECT_FALSE(output.isOpen());
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.paused());
    EXPECT_EQ(musictest::threadCount(), threadsBefore);
}

// calls is the exact list of device calls the failing start may make.
struct FailedStart {
    std::string name;
    std::optional<Bytes> module;  // none: the real tune
    bool openFails = false;
    bool queueFails = false;
    Calls calls;
};

// Converts each char to one byte, with no terminator; an empty string gives no bytes.
Bytes textBytes(const std::string& text) {
    Bytes bytes(text.size());
    std::ranges::transform(text, bytes.begin(), [](char c) { return std::byte(c); });
    return bytes;
}

TEST_F(TunePlayerTest, AFailedStartReturnsFalseAndHoldsNothing) {
    const Bytes truncated(tune.begin(), tune.begin() + 400);
    Bytes scrambled = tune;
    // The first 60 bytes are kept and each later byte becomes i * 37 % 251; index 60, for example,
    // becomes 2220 % 251 = 212.
    for (std::size_t i = 60; i < scrambled.size(); ++i) scrambled[i] = std::byte(i * 37 % 251);
    const std::vector<FailedStart> cases = {
        {"no bytes", textBytes(""), false, false, {}},
        {"not a module", textBytes("Velnora: just some text, not music"), false, false, {}},
        {"another format", textBytes("IMPM" + std::string(400, '\0')), false, false, {}},
        {"the signature alone", textBytes("Extended Module: "), false, false, {}},
        {"cut off after 400 bytes", truncated, false, false, {}},
        {"scrambled after the header", scrambled, false, false, {}},
        {"no device", std::nullopt, true, false, {"open"}},
        {"a device that takes nothing", std::nullopt, false, true, {"open", "queue", "clear", "close"}},
    };
    for (const FailedStart& c : cases) {
        SCOPED_TRACE(c.name);
        sound::CaptureSoundOutput device;
        TunePlayer failing(device);
        // Paused beforehand, so the checks can see that a failed start leaves the pause state
        // alone.
        failing.pause();
        device.setOpenFails(c.openFails);
        device.setQueueFails(c.queueFails);

        // Cases without a module of their own play the real tune, so only the device fails.
        EXPECT_FALSE(failing.play(c.module.value_or(tune), {}));
        EXPECT_EQ(device.calls(), c.calls);
        EXPECT_FALSE(device.isOpen());
        EXPECT_FALSE(failing.playing());
        EXPECT_TRUE(failing.paused()) << "a failed start leaves the pause state as it was";
        EXPECT_EQ(musictest::threadCount(), threadsBefore);
    }
}

// The tune with a second order (the blank pattern 1) and a restart position: where the next pass begins.
TEST(TuneLooping, GoesOnAtTheRestartPositionOrAtZeroWhenItIsNotBelowTheSongLength) {
    // 64 rows of 6 ticks, each tick 960 frames (0.02 s at 125 BPM and 48,000 Hz) of 4 bytes:
    // 1,474,560 bytes.
    constexpr std::size_t BlankPatternBytes = 64 * 6 * 960 * 4;
    constexpr std::size_t TwoOrderPass = PassBytes + BlankPatternBytes;
    for (const int restart : {1, 2, 7}) {
        SCOPED_TRACE(restart);
        Bytes module = musictest::tuneFile();
        module[64] = std::byte{2};  // song length
        module[66] = std::byte(restart);
        // Byte 81 is the second entry of the order table, which starts at byte 80.
        module[81] = std::byte{1};  // second order: pattern 1
        const Bytes sound = musictest::soundOf(module, 2 * TwoOrderPass);
        const Bytes next = slice(sound, TwoOrderPass, 2 * TwoOrderPass);
        // Restart 1 is below the song length 2, so the second pass replays only the blank pattern.
        // Restarts 2 and 7 fall back to order 0 and repeat the first pass.
        if (restart == 1)
            EXPECT_TRUE(musictest::isSilent(next)) << "from the blank pattern on";
        else
            EXPECT_TRUE(next == slice(sound, 0, TwoOrderPass)) << "from the start";
    }
}

}  // namespace
