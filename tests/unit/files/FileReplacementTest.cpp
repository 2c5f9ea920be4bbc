// The one way the program writes a file: what stands at the name afterwards, what its other names
// see, and that nothing else in the folder is ever touched or left behind.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "files/FileReplacement.h"
#include "files/RemovalOnSignal.h"
#include "files/WriteAll.h"
#include "support/files/FileFixture.h"

using namespace files;

namespace {

class FileReplacementTest : public ::testing::Test {
protected:
    // Writes `bytes` as the new text of `name` through a FileReplacement; why it could not.
    std::optional<std::string> replace(const std::string& name, const std::string& bytes,
                                       FileReplacement::Options options = {}) {
        FileReplacement file(name, Keeping{{keep.path()}}, options);
        if (auto failure = file.open()) return failure;
        if (!writeAll(file.descriptor(), bytes)) return "write";
        return file.commit();
    }

    struct stat factsOf(const std::string& name) {
        struct stat facts {};
        EXPECT_EQ(::stat(name.c_str(), &facts), 0) << name;
        return facts;
    }

    TemporaryFolder folder;
    TemporaryFolder keep;
};

}  // namespace

// Whatever stands at the name, the name ends up with the new text and so does every other name of
// the same file; a link stays a link. The folder holds nothing more than before, and the keeping
// folder nothing at all.
TEST_F(FileReplacementTest, EveryNameSeesTheNewTextAndNothingIsLeftBeside) {
    struct Case {
        const char* what;
        std::function<void()> make;  // what stands at "notas.txt" beforehand
        std::vector<std::string> sameText;
        bool isLink = false;  // the name stays a link
    };
    const std::string notes = folder / "notas.txt";
    const Case cases[] = {
        {"nothing", [] {}, {notes}},
        {"an old file", [&] { writeFile(notes, "viejo"); }, {notes}},
        {"a link to a file",
         [&] {
             writeFile(folder / "destino.txt", "viejo");
             ASSERT_EQ(::symlink("destino.txt", notes.c_str()), 0);
         },
         {notes, folder / "destino.txt"},
         true},
        {"a file with another name",
         [&] {
             writeFile(notes, "viejo");
             ASSERT_EQ(::link(notes.c_str(), (folder / "otro.txt").c_str()), 0);
         },
         {notes, folder / "otro.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : folder.names()) ::unlink((folder / name).c_str());
        c.make();
        const std::vector<std::string> before = folder.names();
        ASSERT_EQ(replace(notes, "nuevo\r\n"), std::nullopt);
        for (const std::string& name : c.sameText) EXPECT_EQ(readFile(name), "nuevo\r\n") << name;
        EXPECT_EQ(folder.names(), before.empty() ? std::vector<std::string>{"notas.txt"} : before);
        EXPECT_TRUE(keep.names().empty());
        struct stat named {};
        ASSERT_EQ(::lstat(notes.c_str(), &named), 0);
        EXPECT_EQ(S_ISLNK(named.st_mode), c.isLink);
    }
}

// The new file is the old one's: its mode, and its owner and group where the system allows. A file
// that its owner made read-only, a folder and, unless asked for, a device or a pipe are refused.
TEST_F(FileReplacementTest, KeepsModeAndOwnerAndRefusesWhatItMustNotReplace) {
    const std::string notes = folder / "notas.txt";
    writeFile(notes, "viejo");
    ASSERT_EQ(::chmod(notes.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(notes.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(replace(notes, "nuevo"), std::nullopt);
    EXPECT_EQ(readFile(notes), "nuevo");
    EXPECT_EQ(factsOf(notes).st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(factsOf(notes).st_uid, 65534u);
    }

    const std::string fifo = folder / "tuberia";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(replace(folder.path(), "x"), "es una carpeta, no un archivo");
    EXPECT_EQ(replace(fifo, "x"), "es una tubería con nombre, no un archivo");
    EXPECT_EQ(replace("/dev/null", "x"), "es un dispositivo, no un archivo");
    EXPECT_EQ(replace("/dev/null", "x", {.writeDevices = true}), std::nullopt);

    const std::string readOnly = folder / "solo-lectura.txt";
    writeFile(readOnly, "viejo");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    if (root) {
        ASSERT_EQ(::chown(readOnly.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
        EXPECT_TRUE(holdsAsUser(65534, [&] { return replace(readOnly, "nuevo") == "Permiso denegado"; }));
    } else {
        EXPECT_EQ(replace(readOnly, "nuevo"), "Permiso denegado");
    }
    EXPECT_EQ(readFile(readOnly), "viejo");
}

// In a folder where this user may make no file, a file that the user may write is rewritten where
// it stands; the folder gets no new name.
TEST_F(FileReplacementTest, AFileInAFolderClosedToNewFilesIsRewrittenWhereItStands) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to be another user";
    const std::string notes = folder / "notas.txt";
    writeFile(notes, "viejo");
    ASSERT_EQ(::chmod(notes.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(keep.path().c_str(), 65534, 65534), 0);
    EXPECT_TRUE(holdsAsUser(65534, [&] { return replace(notes, "nuevo") == std::nullopt; }));
    EXPECT_EQ(readFile(notes), "nuevo");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"notas.txt"});
    struct stat facts {};
    ASSERT_EQ(::stat(notes.c_str(), &facts), 0);
    EXPECT_EQ(facts.st_uid, 0u) << "the file stays its owner's";
}

// Files whose names look like the program's temporary files are the user's: none is ever removed
// or changed, whether the save works, fails or is given up.
TEST_F(FileReplacementTest, FilesNamedLikeTemporariesAreNeverTouched) {
    const std::string notes = folder / "notas.txt";
    writeFile(notes, "viejo");
    writeFile(folder / ".velnora-config", "ajustes");
    writeFile(folder / ".velnora-abc123", "copia");
    ASSERT_EQ(::link((folder / ".velnora-abc123").c_str(), (folder / ".velnora-zzz999").c_str()), 0);
    const std::vector<std::string> names = folder.names();

    EXPECT_EQ(replace(notes, "nuevo"), std::nullopt);
    EXPECT_NE(replace(folder / "falta/notas.txt", "nuevo"), std::nullopt);
    {
        FileReplacement givenUp(notes, Keeping{{keep.path()}}, {});
        ASSERT_EQ(givenUp.open(), std::nullopt);
        ASSERT_TRUE(writeAll(givenUp.descriptor(), "a medias"));
    }
    EXPECT_EQ(folder.names(), names);
    EXPECT_EQ(readFile(notes), "nuevo");
    EXPECT_EQ(readFile(folder / ".velnora-config"), "ajustes");
    EXPECT_EQ(readFile(folder / ".velnora-zzz999"), "copia");
}

// A save given up before it is committed, beside or in place, leaves the file and both folders as
// they were.
TEST_F(FileReplacementTest, AnUncommittedSaveLeavesEverythingAsItWas) {
    const std::string notes = folder / "notas.txt";
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace);
        writeFile(notes, "viejo");
        const std::vector<std::string> names = folder.names();
        {
            FileReplacement file(notes, Keeping{{keep.path()}}, {.inPlace = inPlace});
            ASSERT_EQ(file.open(), std::nullopt);
            EXPECT_EQ(file.inPlace(), inPlace);
            ASSERT_TRUE(writeAll(file.descriptor(), "nuevo"));
        }
        EXPECT_EQ(readFile(notes), "viejo");
        EXPECT_EQ(folder.names(), names);
        EXPECT_TRUE(keep.names().empty());
    }
}

// Many saves into one folder at once: none gets in another's way.
TEST_F(FileReplacementTest, SavesIntoOneFolderAtOnceAllSucceed) {
    std::atomic<int> failures{0};
    std::vector<std::thread> savers;
    for (int saver = 0; saver < 8; ++saver)
        savers.emplace_back([&, saver] {
            for (int i = 0; i < 100; ++i)
                if (replace(folder / ("salida-" + std::to_string(saver) + ".txt"), std::to_string(i)) != std::nullopt)
                    ++failures;
        });
    for (std::thread& saver : savers) saver.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(folder.names().size(), 8u);
}

// A named file that must not outlive the program goes with a hang-up, an interrupt or a polite
// kill, which then stops the program; a signal that the program was started to ignore (as nohup
// does) stays ignored, and the file stays while the program runs on.
TEST_F(FileReplacementTest, ATemporaryGoesWithTheSignalsTheProgramDoesNotIgnore) {
    struct Case {
        int signal;
        bool ignoredAtStart;
    };
    for (const Case c : {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGHUP, false}, Case{SIGHUP, true},
                         Case{SIGINT, true}}) {
        SCOPED_TRACE(strsignal(c.signal) + std::string(c.ignoredAtStart ? ", ignored" : ""));
        const std::string name = ".velnora-senal";
        writeFile(folder / name, "temporal");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (c.ignoredAtStart) ::signal(c.signal, SIG_IGN);
            const int at = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
            const RemovalOnSignal removal(at, name);
            ::raise(c.signal);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.ignoredAtStart) {
            EXPECT_TRUE(WIFEXITED(status)) << "the program ran on";
            EXPECT_EQ(readFile(folder / name), "temporal");
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal);
            EXPECT_EQ(::access((folder / name).c_str(), F_OK), -1);
        }
        ::unlink((folder / name).c_str());
    }
}
