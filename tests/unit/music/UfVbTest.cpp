// uF_vb on SDL's real audio path: with SDL's dummy device, and on a machine without sound.

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>
#include <stdlib.h>
#include <string>

#include "music/ProgramResources.h"
#include "music/uF_vb.h"

namespace {

// SDL reads its driver choice each time the audio subsystem starts; uF_vb starts it for every
// count and every tune.
void useSdlAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

TEST(UfVb, WithASoundDeviceTheTuneStartsPausesResumesAndStops) {
    useSdlAudioDriver("dummy");
    EXPECT_EQ(music::uF_vb::SoundDeviceCount(), 1);
    EXPECT_NE(music::uF_vb::PlayTune(music::TuneResourceId, 0, 0), 0u);
    music::uF_vb::PauseTune();
    music::uF_vb::ResumeTune();
    EXPECT_NE(music::uF_vb::PlayTune(music::TuneResourceId, 0, 0), 0u) << "a new start while playing";
    EXPECT_EQ(music::uF_vb::PlayTune(0, 0, 0), 0u);
    EXPECT_EQ(music::uF_vb::PlayTune(0, 0, 0), 0u) << "a stop when idle";
}

TEST(UfVb, WithoutASoundDeviceNothingStartsAndNothingIsPrinted) {
    // ALSA with an empty configuration knows no card at all, and says so loudly unless silenced.
    QTemporaryFile emptyAlsaConfiguration;
    ASSERT_TRUE(emptyAlsaConfiguration.open());
    setenv("ALSA_CONFIG_PATH", emptyAlsaConfiguration.fileName().toLocal8Bit().constData(), 1);
    useSdlAudioDriver("alsa");

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int devices = music::uF_vb::SoundDeviceCount();
    const std::uint32_t started = music::uF_vb::PlayTune(music::TuneResourceId, 0, 0);
    music::uF_vb::PauseTune();
    music::uF_vb::ResumeTune();
    const std::uint32_t stopped = music::uF_vb::PlayTune(0, 0, 0);
    const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

    EXPECT_EQ(devices, 0);
    EXPECT_EQ(started, 0u);
    EXPECT_EQ(stopped, 0u);
    EXPECT_EQ(printed, "");
}

}  // namespace
