// PlayTune's arguments: where the module comes from and how it plays, on a recording device.

#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "music/ProgramResources.h"
#include "music/TunePlayer.h"
#include "music/TuneRequest.h"
#include "support/music/MusicTestSupport.h"
#include "support/sound/CaptureSoundOutput.h"

using namespace music;
using Bytes = std::vector<std::byte>;
using Calls = std::vector<std::string>;

namespace {

// playTune takes its source and param as integers, so pointers are passed by address.
std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

class TuneRequestTest : public testing::Test {
protected:
    // The tune goes under a non-ASCII name, and beside it a two-byte text file that no loader
    // accepts.
    void SetUp() override {
        ASSERT_TRUE(files.isValid());
        writeFile("canción.xm", tune);                                  // the name has a non-ASCII letter
        writeFile("notes.txt", Bytes{std::byte{'h'}, std::byte{'i'}});  // a file that is not a module
    }

    // Writes the bytes raw into the temporary folder, replacing any file of that name.
    void writeFile(const QString& name, const Bytes& bytes) {
        QFile file(files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    // A file name as the program passes it: in Windows-1252.
    std::string ansiPath(const std::string& name) const { return files.path().toStdString() + "/" + name; }

    // The recording holds the tune from its start (and a little more than the queue).
    bool playsTheTuneFromTheStart() {
        if (!output.playUpTo(0)) return false;
        const Bytes sound = output.recording();
        // Requires at least a queue's worth of sound, all of it equal to the tune rendered from
        // its start.
        return sound.size() >= TunePlayer::QueueBytes && sound == musictest::soundOf(tune, sound.size());
    }

    const Bytes tune = musictest::tuneFile();
    const std::size_t threadsBefore = musictest::threadCount();
    QTemporaryDir files;
    sound::CaptureSoundOutput output;
    TunePlayer player{output};
};

// The three arguments for playTune, and a name for the trace.
struct Source {
    std::string name;
    std::uintptr_t source;
    std::uintptr_t param;
    std::uint32_t flags;
};

TEST_F(TuneRequestTest, EachKindOfSourceStartsTheTune) {
    // The resource given by name as "#" followed by its number.
    const std::string byName = "#101";
    // The byte 0xF3 must reach the file written as "canción.xm" in SetUp.
    const std::string file = ansiPath("canci\xF3n.xm");
    const std::vector<Source> sources = {
        {"resource 101 of the program", TuneResourceId, 0, 0},
        {"resource named #101", address(byName.c_str()), 0, 0},
        {"memory block", address(tune.data()), tune.size(), TuneFromMemory},
        {"memory, the file bit ignored", address(tune.data()), tune.size(), TuneFromMemory | TuneFromFile},
        {"file with a Windows-1252 name", address(file.c_str()), 0, TuneFromFile},
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.name);
        EXPECT_NE(playTune(player, s.source, s.param, s.flags), 0u);
        EXPECT_TRUE(playsTheTuneFromTheStart());
        // Source 0 stops the tune, returns 0 and leaves the device closed, so each case starts
        // clean.
        EXPECT_EQ(playTune(player, 0, 0, 0), 0u);
        EXPECT_FALSE(output.isOpen());
    }
}

TEST_F(TuneRequestTest, AMissingOrUnreadableSourceReturnsZeroAndStartsNothing) {
    // Names near the accepted form: another number, no "#", and a number with a letter in it.
    const std::string otherName = "#102", plainName = "VELNORA", notANumber = "#10x";
    const std::string missingFile = ansiPath("missing.xm"), textFile = ansiPath("notes.txt");
    const Bytes corrupt(tune.begin(), tune.begin() + 300);
    const std::vector<Source> sources = {
        {"resource 102", 102, 0, 0},
        {"resource named #102", address(otherName.c_str()), 0, 0},
        {"resource with a plain name", address(plainName.c_str()), 0, 0},
        {"resource name that is no number", address(notANumber.c_str()), 0, 0},
        {"resource of another module", TuneResourceId, 0x400000, 0},
        {"missing file", address(missingFile.c_str()), 0, TuneFromFile},
        {"file that is not a module", address(textFile.c_str()), 0, TuneFromFile},
        {"corrupt module in memory", address(corrupt.data()), corrupt.size(), TuneFromMemory},
        {"empty memory block", address(tune.data()), 0, TuneFromMemory},
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(playTune(player, s.source, s.param, s.flags), 0u);
        // No device call at all: a bad source is refused before anything opens.
        EXPECT_EQ(output.calls(), Calls{});
        EXPECT_EQ(musictest::threadCount(), threadsBefore);
    }
}

TEST_F(TuneRequestTest, SourceZeroOnlyStops) {
    EXPECT_EQ(playTune(player, 0, 0, 0), 0u);
    EXPECT_EQ(output.calls(), Calls{}) << "nothing played, nothing touched";

    ASSERT_NE(playTune(player, TuneResourceId, 0, 0), 0u);
    EXPECT_EQ(playTune(player, 0, 0, 0), 0u);
    // The single session opened by the start is cleared and closed by the stop.
    EXPECT_EQ(output.calls(), (Calls{"open", "queue", "clear", "close"}));
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(musictest::threadCount(), threadsBefore);
}

TEST_F(TuneRequestTest, PlayOnceFlagEndsTheTuneAfterOnePass) {
    ASSERT_NE(playTune(player, TuneResourceId, 0, TunePlayOnce), 0u);
    // The device may take two passes, so the end comes from the play-once flag.
    output.allow(2 * musictest::PassBytes);
    ASSERT_TRUE(musictest::waitUntilEnded(player));
    EXPECT_LT(output.recording().size(), musictest::PassBytes + TunePlayer::ChunkBytes);
}

// As the About window does it: pause, close the window (stop), open it again (play with flags 0).
TEST_F(TuneRequestTest, StartPausedFlagSetsThePauseStateAfreshAtEachStart) {
    // The start-paused flag pauses at the start, so everything queued is silence.
    ASSERT_NE(playTune(player, TuneResourceId, 0, TuneStartPaused), 0u);
    EXPECT_TRUE(player.paused());
    ASSERT_TRUE(output.playUpTo(0));
    EXPECT_TRUE(musictest::isSilent(output.recording()));

    player.resume();
    player.pause();
    playTune(player, 0, 0, 0);
    EXPECT_TRUE(player.paused()) << "a stop leaves the pause state as it was";
    // Flags 0 clear the pause left by the earlier session, and the tune plays from its beginning.
    ASSERT_NE(playTune(player, TuneResourceId, 0, 0), 0u);
    EXPECT_FALSE(player.paused());
    EXPECT_TRUE(playsTheTuneFromTheStart());
}

// Only id 101 maps to the bundled tune. Its neighbours, 0 and the negative id give an empty path
// and nothing read.
TEST(ProgramResources, OnlyResource101IsTheTune) {
    EXPECT_EQ(programResourcePath(TuneResourceId), ":/music/velnora.xm");
    EXPECT_TRUE(readProgramResource(TuneResourceId) == musictest::tuneFile());
    for (const int id : {0, 100, 102, -101}) {
        EXPECT_EQ(programResourcePath(id), "") << id;
        EXPECT_FALSE(readProgramResource(id)) << id;
    }
}

}  // namespace
