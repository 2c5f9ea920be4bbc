// uF_vb on Windows' real sound output, the wave-out mapper: the tune starts exactly when the
// system has a device that opens, and without one nothing starts and every call stays harmless.

#include <gtest/gtest.h>

#include <cstdint>

#include "music/ProgramResources.h"
#include "music/uF_vb.h"

namespace {

TEST(UfVb, OnTheWaveOutMapperTheTuneStartsExactlyWhenADeviceOpens) {
    const int devices = music::uF_vb::SoundDeviceCount();
    EXPECT_GE(devices, 0);
    const std::uint32_t started = music::uF_vb::PlayTune(music::TuneResourceId, 0, 0);
    EXPECT_EQ(started != 0, devices > 0) << devices << " devices";
    music::uF_vb::PauseTune();
    music::uF_vb::ResumeTune();
    EXPECT_EQ(music::uF_vb::PlayTune(music::TuneResourceId, 0, 0), started) << "a new start while playing";
    EXPECT_EQ(music::uF_vb::PlayTune(0, 0, 0), 0u);
    EXPECT_EQ(music::uF_vb::PlayTune(0, 0, 0), 0u) << "a stop when idle";
}

}  // namespace
