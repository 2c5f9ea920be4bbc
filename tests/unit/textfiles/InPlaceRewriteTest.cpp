#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "textfiles/InPlaceRewrite.h"

using namespace textfiles;

namespace {

std::string read(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

class InPlaceRewrite : public ::testing::Test {
protected:
    std::string file() const { return files.filePath(QStringLiteral("notas.txt")).toStdString(); }
    std::string otherName() const { return files.filePath(QStringLiteral("otro-nombre.txt")).toStdString(); }
    std::vector<std::string> folders() const { return {keep.path().toStdString()}; }
    QStringList kept() const { return QDir(keep.path()).entryList(QDir::Files | QDir::Hidden); }

    // The file with two names, as a hard-linked file is saved in place.
    void makeOld(const std::string& bytes) const {
        write(file(), bytes);
        ASSERT_EQ(::link(file().c_str(), otherName().c_str()), 0);
    }

    // Rewrites the file in a child process that kills itself with SIGKILL right after `step`.
    void rewriteKilledAfter(RewriteStep step, const std::string& bytes) const {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const Keeping keeping{folders(), [step](RewriteStep done) {
                                      if (done == step) ::raise(SIGKILL);
                                  }};
            rewriteInPlace(QByteArray::fromStdString(file()), bytes, static_cast<off_t>(read(file()).size()), keeping);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the rewrite was killed";
    }

    QTemporaryDir files;
    QTemporaryDir keep;
};

}  // namespace

// A hard-linked file of 7000 "O" rewritten with "nuevo\r\n", the save killed after each step: both
// names hold the old text or the new one whole, or the next start finds the copy of the old text
// and can put it back.
TEST_F(InPlaceRewrite, AKillAtAnyStepLosesNeitherText) {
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
        ::unlink(otherName().c_str());
        makeOld(old);
        rewriteKilledAfter(c.step, now);
        EXPECT_EQ(read(file()), c.left);
        EXPECT_EQ(read(otherName()), c.left);

        const std::vector<InterruptedRewrite> found = interruptedRewrites(folders());
        ASSERT_EQ(found.size(), c.interrupted ? 1u : 0u);
        if (!c.interrupted) {
            EXPECT_TRUE(kept().isEmpty()) << "what a whole text leaves behind is removed: "
                                          << kept().join(u' ').toStdString();
            continue;
        }
        EXPECT_EQ(found[0].file.toStdString(), file());
        EXPECT_EQ(read(found[0].copy), old);
        EXPECT_EQ(interruptedRewrites(folders()).size(), 1u) << "found again until the user decides";
        ASSERT_FALSE(restoreOldText(found[0], Keeping{folders()}).has_value());
        EXPECT_EQ(read(file()), old);
        EXPECT_EQ(read(otherName()), old);
        EXPECT_TRUE(kept().isEmpty());
    }
}

// A running save's copy is never taken for an interrupted one, and a copy the user keeps gets a
// name of its own that is not reported again.
TEST_F(InPlaceRewrite, ARunningSaveIsLeftAloneAndAKeptCopyStays) {
    const std::string old = "el texto de antes\r\n";
    makeOld(old);
    std::vector<std::size_t> seenWhileRunning;
    const Keeping watching{folders(), [&](RewriteStep done) {
                               if (done == RewriteStep::NewBytesWritten)
                                   seenWhileRunning.push_back(interruptedRewrites(folders()).size() + kept().size());
                           }};
    ASSERT_FALSE(rewriteInPlace(QByteArray::fromStdString(file()), "otro\r\n", static_cast<off_t>(old.size()), watching)
                     .has_value());
    EXPECT_EQ(seenWhileRunning, std::vector<std::size_t>{2u}) << "no interrupted rewrite; the copy and note stay";
    EXPECT_EQ(read(file()), "otro\r\n");

    write(file(), old);
    rewriteKilledAfter(RewriteStep::NewBytesWritten, "x");
    const std::vector<InterruptedRewrite> found = interruptedRewrites(folders());
    ASSERT_EQ(found.size(), 1u);
    const std::string copy = keepCopyOnly(found[0]);
    EXPECT_EQ(read(copy), old);
    EXPECT_TRUE(QString::fromStdString(copy).endsWith(QStringLiteral(".txt")));
    EXPECT_TRUE(interruptedRewrites(folders()).empty());
    EXPECT_EQ(kept().size(), 1);
}

// Where no copy of the old text can be kept, the file is not touched.
TEST_F(InPlaceRewrite, WithoutRoomForTheCopyTheFileStaysAsItWas) {
    const std::string old = "el texto de antes\r\n";
    makeOld(old);
    const Keeping nowhere{{"/proc/velnora-no-existe"}};
    const std::optional<QString> failure =
        rewriteInPlace(QByteArray::fromStdString(file()), "nuevo\r\n", static_cast<off_t>(old.size()), nowhere);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->startsWith(QStringLiteral("no se pudo guardar una copia del texto anterior"))) << failure->toStdString();
    EXPECT_EQ(read(file()), old);
}

// The old text goes back only into a regular file: what stands at the name now may be anything.
TEST_F(InPlaceRewrite, TheOldTextGoesBackOnlyIntoAFile) {
    makeOld("el texto de antes\r\n");
    rewriteKilledAfter(RewriteStep::NewBytesWritten, "x");
    const std::vector<InterruptedRewrite> found = interruptedRewrites(folders());
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(::unlink(file().c_str()), 0);
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    const std::optional<QString> failure = restoreOldText(found[0], Keeping{folders()});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QStringLiteral("es una tubería con nombre, no un archivo"));
    EXPECT_EQ(read(found[0].copy), "el texto de antes\r\n");
}
