// The wave-out output on this system's own devices. Where no device opens (Wine without a sound
// driver), the sound itself cannot be played: the tests of playing say so and are skipped, and what
// is checked is that nothing opens, nothing is held and every call stays harmless.

#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "system/sound/SoundOutput.h"
#include "system/sound/WaveOutSoundOutput.h"

using sound::WaveOutSoundOutput;
using Bytes = std::vector<std::byte>;

namespace {

// Ten seconds are far more than any of the short queues here takes to play.
constexpr std::chrono::seconds LongWhile{10};

DWORD handleCount() {
    DWORD handles = 0;
    GetProcessHandleCount(GetCurrentProcess(), &handles);
    return handles;
}

// Waits, as the player does, until the device has played everything queued; false after a long while.
bool playsToTheEnd(WaveOutSoundOutput& output) {
    const auto giveUp = std::chrono::steady_clock::now() + LongWhile;
    while (output.queuedBytes() > 0 && std::chrono::steady_clock::now() < giveUp) output.waitForPlayback();
    return output.queuedBytes() == 0;
}

TEST(WaveOutSoundOutput, CountsOnlyListedDevicesAndOpensExactlyWhenOneCounts) {
    WaveOutSoundOutput output;
    const int count = output.deviceCount();
    EXPECT_GE(count, 0);
    EXPECT_LE(count, static_cast<int>(waveOutGetNumDevs()));
    EXPECT_EQ(output.open(), count > 0) << count << " of " << waveOutGetNumDevs() << " listed devices open";
    output.close();
}

class WithoutDevice : public testing::Test {
protected:
    void SetUp() override {
        if (output.deviceCount() > 0) GTEST_SKIP() << "a sound device opens here: this system is not one without sound";
    }
    WaveOutSoundOutput output;
};

TEST_F(WithoutDevice, NothingOpensNothingIsHeldAndEveryCallIsHarmless) {
    const DWORD handlesBefore = handleCount();
    EXPECT_FALSE(output.open());
    EXPECT_EQ(handleCount(), handlesBefore) << "a failed open leaves no handle behind";
    EXPECT_FALSE(output.queue(Bytes(WaveOutSoundOutput::BufferBytes)));
    EXPECT_EQ(output.queuedBytes(), 0u);
    output.waitForPlayback();
    output.clear();
    output.close();
    output.close();
    EXPECT_EQ(output.deviceCount(), 0);
    EXPECT_EQ(handleCount(), handlesBefore);
}

class WithDevice : public testing::Test {
protected:
    void SetUp() override {
        if (output.deviceCount() == 0)
            GTEST_SKIP() << "no wave-out device opens on this system (Wine has no sound driver or no sound "
                            "hardware here): the sound cannot be played through the real device";
        ASSERT_TRUE(output.open());
    }
    WaveOutSoundOutput output;
};

TEST_F(WithDevice, AQueueSplitOverSeveralBuffersPlaysToItsEnd) {
    // Two whole buffers and part of a third: about 0.1 s of silence.
    const Bytes sound(2 * WaveOutSoundOutput::BufferBytes + 1000);
    ASSERT_TRUE(output.queue(sound));
    EXPECT_LE(output.queuedBytes(), sound.size());
    EXPECT_TRUE(playsToTheEnd(output));
    // The ring goes round: buffers played are written again.
    for (std::size_t round = 0; round < WaveOutSoundOutput::BufferCount; ++round)
        ASSERT_TRUE(output.queue(Bytes(WaveOutSoundOutput::BufferBytes / 4))) << round;
    EXPECT_TRUE(playsToTheEnd(output));
}

TEST_F(WithDevice, MoreThanTheRingIsRefusedClearDropsTheQueueAndCloseEndsIt) {
    const std::size_t ring = WaveOutSoundOutput::BufferCount * WaveOutSoundOutput::BufferBytes;
    EXPECT_FALSE(output.queue(Bytes(ring + 1)));
    EXPECT_EQ(output.queuedBytes(), 0u) << "a refused piece leaves nothing of itself queued";

    ASSERT_TRUE(output.queue(Bytes(ring / 2)));
    output.clear();
    EXPECT_EQ(output.queuedBytes(), 0u);
    ASSERT_TRUE(output.queue(Bytes(ring / 2))) << "the device plays again after a clear";

    output.close();
    EXPECT_EQ(output.queuedBytes(), 0u);
    EXPECT_FALSE(output.queue(Bytes(1000)));
    ASSERT_TRUE(output.open()) << "the device opens again after a close";
}

}  // namespace
