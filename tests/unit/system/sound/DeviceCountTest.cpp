// The number of sound outputs the report and the music go by counts only outputs that open: a
// listed default output that leads nowhere (no sound server, no card) is not a sound card.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "system/sound/SdlSoundOutput.h"

namespace {

// The count in a fresh process with `environment` set, as the program would see it at start.
int countWith(const std::vector<std::pair<const char*, std::string>>& environment) {
    const pid_t child = ::fork();
    if (child == 0) {
        for (const auto& [name, value] : environment) ::setenv(name, value.c_str(), 1);
        sound::SdlSoundOutput output;
        ::_exit(output.deviceCount());
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(SoundDeviceCount, OnlyOutputsThatOpenAreCounted) {
    // An ALSA configuration whose default output is listed but is a card that does not exist.
    const std::string config = ::testing::TempDir() + "velnora-asound.conf";
    std::ofstream(config) << "pcm.!default {\n  type hw\n  card 31\n"
                             "  hint {\n    show on\n    description \"Salida que no existe\"\n  }\n}\n";
    EXPECT_EQ(countWith({{"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CONFIG_PATH", config}}), 0);
    EXPECT_EQ(countWith({{"SDL_AUDIODRIVER", "dummy"}}), 1);
    std::remove(config.c_str());
}
