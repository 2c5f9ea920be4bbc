// Rewrites in place and what they keep meanwhile: only in folders that this user alone can write
// into, never lost to a kill, never trusted when planted or damaged, and never put back over work
// done since without keeping it.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <iterator>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>
#include <variant>
#include <vector>

#include "files/InPlaceRewrite.h"
#include "files/InterruptedRewrites.h"
#include "files/KeepingFolders.h"
#include "files/RewriteNote.h"
#include "files/WriteAll.h"
#include "support/files/FileFixture.h"

using namespace files;

namespace {

using State = InterruptedRewrite::State;

class KeptCopies : public ::testing::Test {
protected:
    std::string file() const { return files / "notas.txt"; }
    std::string otherName() const { return files / "otro-nombre.txt"; }
    std::vector<std::string> folders() const { return {keep.path()}; }

    // The file with two names, as a hard-linked file is saved in place.
    void makeOld(const std::string& bytes) const {
        ::unlink(otherName().c_str());
        writeFile(file(), bytes);
        ASSERT_EQ(::link(file().c_str(), otherName().c_str()), 0);
    }

    static std::optional<std::string> rewrite(const std::string& name, const std::string& bytes, const Keeping& keeping) {
        InPlaceRewrite rewrite;
        if (auto failure = rewrite.open(name, keeping)) return failure;
        if (!writeAll(rewrite.newText(), bytes)) return "write";
        return rewrite.finish();
    }

    // Rewrites the file in a child process that kills itself with SIGKILL right after `step`.
    void rewriteKilledAfter(RewriteStep step, const std::string& bytes) const {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rewrite(file(), bytes, {folders(), [step](RewriteStep done) {
                                        if (done == step) ::raise(SIGKILL);
                                    }});
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the rewrite was killed";
    }

    // A note and copies in `folder` as a rewrite of `identity`'s file would leave them.
    static void plant(const std::string& folder, const std::string& id, const std::string& note,
                      const std::string& oldText, const std::string& newText) {
        writeFile(folder + "/" + rewriteFileName(id, OldTextSuffix), oldText);
        writeFile(folder + "/" + rewriteFileName(id, NewTextSuffix), newText);
        writeFile(folder + "/" + rewriteFileName(id, NoteSuffix), note);
    }

    // A note that names `named` with the identity of the file `identityOf`.
    static std::string noteFor(const std::string& named, std::uint64_t oldSize, std::uint64_t newSize,
                               const std::string& identityFrom = {}) {
        const Descriptor open(::open((identityFrom.empty() ? named : identityFrom).c_str(), O_RDONLY));
        return noteText({*identityOf(open.get()), oldSize, newSize, named});
    }

    TemporaryFolder files;
    TemporaryFolder keep;
};

}  // namespace

// The folder for the copies is used only when it is a real folder of this user that nobody else
// may write into; a link is never followed, so what it points to keeps its mode.
TEST_F(KeptCopies, OnlyAFolderOfThisUserAloneKeepsCopies) {
    const std::string shared = files / "compartida";
    ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool usable;
        mode_t modeAfter;
    };
    const bool root = ::geteuid() == 0;
    const Case cases[] = {
        {"missing: made for this user alone", [](const std::string&) {}, true, 0700},
        {"this user's, others may read", [](const std::string& at) { ::mkdir(at.c_str(), 0755); }, true, 0700},
        {"this user's, others may write", [](const std::string& at) { ::mkdir(at.c_str(), 0777); ::chmod(at.c_str(), 0777); },
         false, 0777},
        {"a link to a shared folder", [&](const std::string& at) { ::symlink(shared.c_str(), at.c_str()); }, false, 0},
        {"another user's",
         [](const std::string& at) {
             ::mkdir(at.c_str(), 0700);
             EXPECT_EQ(::chown(at.c_str(), 65534, 65534), 0);
         },
         false, 0700},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!root && std::string(c.what) == "another user's") continue;
        const std::string at = keep / ("velnora-" + std::to_string(++number));
        c.make(at);
        const Descriptor folder = openKeepingFolder(at);
        EXPECT_EQ(static_cast<bool>(folder), c.usable);
        struct stat facts {};
        ASSERT_EQ(::lstat(at.c_str(), &facts), 0);
        if (c.modeAfter) {
            EXPECT_EQ(facts.st_mode & 07777, c.modeAfter);
        }
        writeFile(file(), "viejo");
        ASSERT_EQ(::link(file().c_str(), otherName().c_str()), 0);
        const std::optional<std::string> failure = rewrite(file(), "nuevo", Keeping{{at}});
        EXPECT_EQ(failure.has_value(), !c.usable) << failure.value_or("");
        EXPECT_EQ(readFile(file()), c.usable ? "nuevo" : "viejo");
        ::unlink(otherName().c_str());
    }
    struct stat facts {};
    ASSERT_EQ(::stat(shared.c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 07777, 01777u) << "the shared folder keeps its mode and sticky bit";
}

// A hard-linked file of 7000 "O" rewritten with "nuevo\r\n", the rewrite killed after each step:
// both names hold the old text or the new one whole, or the next start finds the rewrite and can
// put the old text back.
TEST_F(KeptCopies, AKillAtAnyStepLosesNeitherText) {
    const std::string old(7000, 'O');
    const std::string now = "nuevo\r\n";
    struct Case { RewriteStep step; std::string left; bool interrupted; };
    const Case cases[] = {
        {RewriteStep::CopyKept, old, false},
        {RewriteStep::NoteWritten, old, false},
        {RewriteStep::NewBytesWritten, now + old.substr(now.size()), true},
        {RewriteStep::Truncated, now, false},
        {RewriteStep::Synced, now, false},
        {RewriteStep::NoteRemoved, now, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        makeOld(old);
        rewriteKilledAfter(c.step, now);
        EXPECT_EQ(readFile(file()), c.left);
        EXPECT_EQ(readFile(otherName()), c.left);

        const std::vector<InterruptedRewrite> found = interruptedRewrites(folders());
        ASSERT_EQ(found.size(), c.interrupted ? 1u : 0u);
        if (!c.interrupted) {
            EXPECT_TRUE(keep.names().empty()) << "what a whole text leaves behind is removed";
            continue;
        }
        EXPECT_EQ(found[0].state, State::Interrupted);
        EXPECT_EQ(found[0].file, file());
        const auto restored = restoreOldText(found[0], Keeping{folders()});
        ASSERT_TRUE(std::holds_alternative<Restored>(restored)) << std::get<std::string>(restored);
        EXPECT_EQ(readFile(file()), old);
        EXPECT_EQ(readFile(otherName()), old);
        EXPECT_EQ(readFile(std::get<Restored>(restored).replacedText), c.left);
        EXPECT_EQ(readFile(std::get<Restored>(restored).newText), now);
        EXPECT_EQ(keep.names().size(), 2u) << "the two texts kept for the user, nothing else";
        for (const std::string& name : keep.names()) ::unlink((keep / name).c_str());
    }
}

// A running rewrite's copies are never taken for an interrupted one; a rewrite that the user lets
// be keeps both texts as files of their own, not reported again.
TEST_F(KeptCopies, ARunningRewriteIsLeftAloneAndKeptTextsStay) {
    const std::string old = "el texto de antes\r\n";
    makeOld(old);
    std::vector<std::size_t> seenWhileRunning;
    const Keeping watching{folders(), [&](RewriteStep done) {
                               if (done == RewriteStep::NewBytesWritten)
                                   seenWhileRunning.push_back(interruptedRewrites(folders()).size() +
                                                              keep.names().size());
                           }};
    ASSERT_EQ(rewrite(file(), "otro\r\n", watching), std::nullopt);
    EXPECT_EQ(seenWhileRunning, std::vector<std::size_t>{3u}) << "no interrupted rewrite; its three files stay";
    EXPECT_EQ(readFile(file()), "otro\r\n");

    makeOld(old);
    rewriteKilledAfter(RewriteStep::NewBytesWritten, "x");
    const std::vector<InterruptedRewrite> found = interruptedRewrites(folders());
    ASSERT_EQ(found.size(), 1u);
    const KeptTexts kept = keepTexts(found[0]);
    EXPECT_EQ(readFile(kept.oldText), old);
    EXPECT_EQ(readFile(kept.newText), "x");
    EXPECT_TRUE(kept.oldText.ends_with(".txt") && kept.newText.ends_with(".txt"));
    EXPECT_TRUE(interruptedRewrites(folders()).empty());
    EXPECT_EQ(keep.names().size(), 2u);
}

// Where no copy of the old text can be kept, the file is not touched.
TEST_F(KeptCopies, WithoutAFolderForTheCopiesTheFileStaysAsItWas) {
    makeOld("el texto de antes\r\n");
    const std::optional<std::string> failure = rewrite(file(), "nuevo\r\n", Keeping{{"/proc/velnora-no-existe"}});
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->starts_with("no se pudo guardar una copia del texto anterior")) << *failure;
    EXPECT_EQ(readFile(file()), "el texto de antes\r\n");
}

// What another account plants is never believed: a folder that others may write into is not looked
// at, and in this user's own folder a note whose file is not the file it names, or copies that are
// links, put back nothing. The file keeps its text.
TEST_F(KeptCopies, PlantedNotesPutNothingBack) {
    const std::string victim = files / "perfil";
    writeFile(victim, "lo del usuario");
    const std::string stranger = files / "otro-archivo";
    writeFile(stranger, "otro");

    const std::string open = keep / "abierta";
    ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    plant(open, "aaaaaa", noteFor(victim, 8, 14), "plantado", "lo del usuario");
    EXPECT_TRUE(interruptedRewrites({open}).empty());

    const std::string own = keep / "propia";
    ASSERT_TRUE(openKeepingFolder(own));
    // A note that names the file but was made for another one; copies that are links.
    plant(own, "bbbbbb", noteFor(victim, 8, 4, stranger), "plantado", "otro");
    plant(own, "cccccc", noteFor(victim, 14, 14), "", "lo del usuario");
    ::unlink((own + "/velnora-cccccc.anterior").c_str());
    ASSERT_EQ(::symlink(victim.c_str(), (own + "/velnora-cccccc.anterior").c_str()), 0);

    const std::vector<InterruptedRewrite> found = interruptedRewrites({own});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].state, State::NotTheSameFile);
    EXPECT_EQ(readFile(found[0].kept.oldText), "plantado");
    EXPECT_EQ(readFile(victim), "lo del usuario");
    EXPECT_TRUE(interruptedRewrites({own}).empty()) << "set aside once and for all";
    EXPECT_EQ(readFile(victim), "lo del usuario");
}

// A damaged note, whatever it says, is set aside without reading more than the copies hold, and
// never stops a start.
TEST_F(KeptCopies, DamagedNotesAreSetAsideAndNeverStopAStart) {
    writeFile(file(), "texto");
    const std::string cases[] = {
        noteFor(file(), std::uint64_t(1) << 40, 5),
        noteFor(file(), 7, std::uint64_t(3) << 30),
        noteFor(file(), 7, 5).substr(0, 25),
        "velnora-anterior 2\n1 2 3 4 5 nueve\n" + file(),
        std::string(NoteMost + 10, 'x'),
    };
    int number = 0;
    for (const std::string& note : cases) plant(keep.path(), "dano0" + std::to_string(number++), note, "viejo..", "texto");
    EXPECT_TRUE(interruptedRewrites(folders()).empty());
    EXPECT_TRUE(interruptedRewrites(folders()).empty());
    EXPECT_EQ(readFile(file()), "texto");
    int setAside = 0;
    for (const std::string& name : keep.names()) setAside += name.ends_with(std::string(SetAsideSuffix));
    EXPECT_EQ(setAside, static_cast<int>(std::size(cases)));
}

// A file that changed after the kill holds neither text: the question can say when, and putting
// the old text back keeps what it holds now as a file of its own.
TEST_F(KeptCopies, PuttingTheOldTextBackKeepsLaterWork) {
    makeOld("el texto de antes\r\n");
    rewriteKilledAfter(RewriteStep::NewBytesWritten, "nu");
    writeFile(file(), "trabajo de después");
    const utimbuf when{1765000000, 1765000000};
    ASSERT_EQ(::utime(file().c_str(), &when), 0);

    const std::vector<InterruptedRewrite> found = interruptedRewrites(folders());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].state, State::ChangedSince);
    EXPECT_EQ(found[0].changedAt, 1765000000);
    const auto restored = restoreOldText(found[0], Keeping{folders()});
    ASSERT_TRUE(std::holds_alternative<Restored>(restored)) << std::get<std::string>(restored);
    EXPECT_EQ(readFile(file()), "el texto de antes\r\n");
    EXPECT_EQ(readFile(std::get<Restored>(restored).replacedText), "trabajo de después");
    EXPECT_EQ(readFile(std::get<Restored>(restored).newText), "nu");
}
