#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <optional>
#include <random>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/TextHelpers.h"
#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"

using namespace textfiles;
using namespace std::string_literals;

namespace {

// Long texts compared without printing them whole.
testing::AssertionResult sameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(differ.first - actual.begin());
    return testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                       << " were expected; they differ from byte " << at << ": "
                                       << testing::PrintToString(actual.substr(at, 8)) << " against "
                                       << testing::PrintToString(expected.substr(at, 8));
}

class TextFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    QString write(const std::string& bytes, const QString& name = QStringLiteral("archivo.txt")) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    static std::string read(const QString& filePath) {
        QFile file(filePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << filePath.toStdString();
        return file.readAll().toStdString();
    }

    static PaneText load(Pane pane, const QString& filePath) {
        LoadResult result = loadPane(pane, filePath);
        EXPECT_FALSE(result.error.has_value()) << errorMessage(*result.error).toStdString();
        return result.pane;
    }

    // A save in place keeps a copy of the old text in this user's state folder: here, one of the
    // test's own.
    void SetUp() override { qputenv("XDG_STATE_HOME", state.path().toUtf8()); }
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }

    QTemporaryDir folder;
    QTemporaryDir state;
};

}  // namespace

TEST_F(TextFiles, LoadKeepsTheLinesInTheSourcePaneAndTheBytesInTheResultPane) {
    struct Case { std::string file, source, result; };
    const Case cases[] = {
        {"", "", ""},
        {"\r\n", "", ""},
        {"a\r\nb\r\n", "a\r\nb", "a\r\nb"},
        {"a\nb\n", "a\r\nb", "a\nb\n"},          // Linux line ends
        {"a\rb", "a\r\nb", "a\rb"},              // a lone CR
        {"a\r\r\n", "a\r\n", "a\r"},
        {"a\r\n\r\n", "a\r\n", "a\r\n"},         // only the last CR LF is the save's own
        {"\n\n", "\r\n", "\n\n"},
        {"a\n\rb\r", "a\r\n\r\nb", "a\n\rb\r"},
        {"sin fin", "sin fin", "sin fin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.file));
        const QString file = write(c.file);
        const PaneText source = load(Pane::Source, file);
        const PaneText result = load(Pane::Result, file);
        EXPECT_EQ(source.text, c.source);
        EXPECT_EQ(result.text, c.result);
        EXPECT_FALSE(source.truncated || result.truncated);
    }
}

// The command line reads files of any size in blocks: wherever a block ends, even between the
// CR and the LF of one line end, the pane's text is the one of the whole file.
TEST(PaneTextStream, BlocksGiveTheTextOfTheWholeFileWhereverTheyEnd) {
    const std::string files[] = {
        "",   "\r", "\n", "\r\n", "\r\n\r\n", "\n\r", "a\r\nb\r\n", "a\rb\r", "a\n\rb\r", "\r\r\n\n",
        "sin fin", "x\r\n" + allCodes() + "\r\n",
        // longer than the sixteen bytes looked at in one step, line ends on both sides of each step
        std::string(15, 'a') + "\r\n" + std::string(31, 'b') + "\r" + std::string(17, 'c') + "\n\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(testing::PrintToString(file));
        for (const Pane pane : {Pane::Source, Pane::Result}) {
            const std::string whole = pane == Pane::Source ? sourcePaneText(file) : resultPaneText(file);
            for (std::size_t split = 0; split <= file.size(); ++split) {
                PaneTextStream stream(pane);
                std::string text;
                stream.add(std::string_view(file).substr(0, split), text);
                stream.add(std::string_view(file).substr(split), text);
                stream.finish(text);
                EXPECT_EQ(text, whole) << "split at " << split;
            }
            PaneTextStream byteByByte(pane);
            std::string text;
            for (const char c : file) byteByByte.add(std::string_view(&c, 1), text);
            byteByByte.finish(text);
            EXPECT_EQ(text, whole) << "byte by byte";
        }
    }
}

namespace {

// The source pane's rule, said plainly: the lines, split at every CR LF, lone CR and lone LF, are
// joined with CR LF; a line end at the very end is dropped.
std::string linesJoinedWithCrLf(std::string_view file) {
    std::string text;
    bool lineEndPending = false;
    for (std::size_t at = 0; at < file.size(); ++at) {
        const char c = file[at];
        if (c == '\r' || c == '\n') {
            if (lineEndPending) text += "\r\n";
            lineEndPending = true;
            if (c == '\r' && at + 1 < file.size() && file[at + 1] == '\n') ++at;
            continue;
        }
        if (lineEndPending) text += "\r\n";
        lineEndPending = false;
        text += c;
    }
    return text;
}

}  // namespace

// Texts long enough for the many bytes looked at in one step, with line ends of every kind at
// every place of a step, alone and in runs, give the lines the rule says, in one block or two,
// with each kind of vector instructions that this processor has.
TEST(PaneTextStream, LongTextsWithEveryMixOfLineEndsFollowTheRule) {
    for (const LineEndVectors vectors : {LineEndVectors::Widest, LineEndVectors::Avx2, LineEndVectors::Plain}) {
        SCOPED_TRACE(static_cast<int>(vectors));
        std::mt19937 random(7);
        const std::string kinds[] = {"\n", "\r\n", "\r", "\n\r", "\r\r\n"};
        for (int round = 0; round < 3000; ++round) {
            const std::size_t longestLine = 1 + random() % 80;
            std::string file;
            while (file.size() < 40 + random() % 400) {
                file.append(random() % longestLine, static_cast<char>('a' + round % 26));
                file += kinds[random() % (round % 3 == 0 ? 5 : 1)];
            }
            if (random() % 2) file += "fin";
            const std::string expected = linesJoinedWithCrLf(file);
            std::string whole;
            PaneTextStream wholeStream(Pane::Source, vectors);
            wholeStream.add(file, whole);
            wholeStream.finish(whole);
            ASSERT_EQ(whole, expected) << testing::PrintToString(file);
            const std::size_t split = random() % (file.size() + 1);
            PaneTextStream stream(Pane::Source, vectors);
            std::string text;
            stream.add(std::string_view(file).substr(0, split), text);
            stream.add(std::string_view(file).substr(split), text);
            stream.finish(text);
            ASSERT_EQ(text, expected) << testing::PrintToString(file) << " split at " << split;
        }
    }
}

TEST_F(TextFiles, SaveWritesThePaneAndCrLfAndLoadGivesThePaneBack) {
    struct Case { Pane pane; std::string text; };
    const Case cases[] = {
        {Pane::Result, allCodes()},
        {Pane::Result, allCodes() + "\r\n"},
        {Pane::Result, "\r"},
        {Pane::Source, "Canci\xF3n\r\n\tsegunda l\xEDnea \x80"},
        {Pane::Source, "a\r\n"},
        {Pane::Source, "\r\n\r\n"},
        {Pane::Source, ""},
        {Pane::Source, std::string(7000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text.substr(0, 40)));
        const QString file = path(QStringLiteral("guardado.txt"));
        ASSERT_FALSE(savePane(file, c.text).has_value());
        EXPECT_TRUE(sameText(read(file), c.text + "\r\n"));
        const PaneText loaded = load(c.pane, file);
        EXPECT_TRUE(sameText(loaded.text, c.text));
        EXPECT_FALSE(loaded.truncated);
    }
}

TEST_F(TextFiles, SaveReplacesAnOldFileWhole) {
    write(std::string(20000, 'v'), QStringLiteral("viejo.txt"));
    ASSERT_FALSE(savePane(path(QStringLiteral("viejo.txt")), "nuevo").has_value());
    EXPECT_EQ(read(path(QStringLiteral("viejo.txt"))), "nuevo\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("viejo.txt")});
}

TEST_F(TextFiles, AnOverlongFileFillsThePaneAndSaysSo) {
    EXPECT_EQ(LimitTitle, QStringLiteral("Máximo Permitido"));
    EXPECT_EQ(truncatedMessage(7000),
              QStringLiteral("El archivo tiene más de 7,000 caracteres y solo se cargaron los primeros 7,000."));
    const std::string x6999(6999, 'x');
    struct Case { std::string file; Pane pane; std::string text; bool truncated; };
    const Case cases[] = {
        {x6999 + "x\r\n", Pane::Source, x6999 + "x", false},
        {x6999 + "x\r\n", Pane::Result, x6999 + "x", false},
        {x6999 + "xx\r\n", Pane::Source, x6999 + "x", true},
        {x6999 + "xx\r\n", Pane::Result, x6999 + "x", true},
        {x6999 + "xx", Pane::Result, x6999 + "x", true},
        {x6999 + "\r\ny", Pane::Source, x6999, true},           // a line break is not split
        {x6999 + "\r\ny", Pane::Result, x6999 + "\r", true},    // the result pane keeps bytes
        {x6999.substr(0, 6998) + "\n\n", Pane::Source, x6999.substr(0, 6998) + "\r\n", false},
        {x6999.substr(0, 6997) + "\n\ny", Pane::Source, x6999.substr(0, 6997) + "\r\n", true},  // LF grows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file.size() << " bytes, pane " << static_cast<int>(c.pane));
        const PaneText loaded = load(c.pane, write(c.file));
        EXPECT_TRUE(sameText(loaded.text, c.text));
        EXPECT_EQ(loaded.truncated, c.truncated);
        EXPECT_TRUE(sameText(toPane(c.pane, c.file).text, c.text));  // the same from the whole file at once
    }
}

// Only a regular file is read, and the open never waits: a FIFO with no writer or a terminal
// device would hold the window for good, an endless device fill it with junk.
TEST_F(TextFiles, WhatIsNotARegularFileIsRefusedAtOnceWithItsKind) {
    const QString fifo = path(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = path(QStringLiteral("enchufe"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    struct Case { QString path; QString reason; };
    const Case cases[] = {
        {fifo, QStringLiteral("es una tubería con nombre, no un archivo")},
        {socketPath, QStringLiteral("es un socket, no un archivo")},
        {QStringLiteral("/dev/zero"), QStringLiteral("es un dispositivo, no un archivo")},
        {QStringLiteral("/dev/urandom"), QStringLiteral("es un dispositivo, no un archivo")},
        {QStringLiteral("/dev/ptmx"), QStringLiteral("es un dispositivo, no un archivo")},
        {folder.path(), QStringLiteral("es una carpeta, no un archivo")},
    };
    for (const auto& c : cases) {
        const LoadResult result = loadPane(Pane::Result, c.path);
        ASSERT_TRUE(result.error.has_value()) << c.path.toStdString();
        EXPECT_EQ(result.error->failure, Failure::Open);
        EXPECT_EQ(errorMessage(*result.error).toStdString(),
                  QStringLiteral("No se pudo abrir el archivo %1: %2").arg(c.path, c.reason).toStdString());
        EXPECT_TRUE(result.pane.text.empty());
    }
    ::close(listening);
}

// The tests run as root, whom permission bits do not stop: the failures come from paths that fail
// for everyone.
// The reason is the system's, in Spanish whatever the locale, as a failed save gives it.
TEST_F(TextFiles, AFileThatCannotBeReadGivesItsErrorAndNoText) {
    struct Case { QString path; Failure failure; QString message; };
    const Case cases[] = {
        {path(QStringLiteral("falta.txt")), Failure::Open,
         QStringLiteral("No se pudo abrir el archivo %1: No existe el archivo o la carpeta").arg(path(QStringLiteral("falta.txt")))},
        // Opens, but reading its first bytes fails.
        {QStringLiteral("/proc/self/mem"), Failure::Read,
         QStringLiteral("No se pudo leer el archivo /proc/self/mem: Error de entrada/salida")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        for (Pane pane : {Pane::Source, Pane::Result}) {
            const LoadResult result = loadPane(pane, c.path);
            ASSERT_TRUE(result.error.has_value());
            EXPECT_EQ(result.error->failure, c.failure);
            EXPECT_TRUE(result.pane.text.empty());
            EXPECT_EQ(errorMessage(*result.error), c.message);
        }
    }
}

TEST_F(TextFiles, AFileThatCannotBeSavedGivesItsErrorAndLeavesTheOldFile) {
    const QString cases[] = {
        path(QStringLiteral("no-existe/notas.txt")),  // a missing folder
        QStringLiteral("/proc/velnora-notas.txt"),    // a folder nobody may write in
        folder.path(),                               // a folder where the file should be
    };
    for (const QString& target : cases) {
        SCOPED_TRACE(target.toStdString());
        const std::optional<FileError> error = savePane(target, "texto");
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->failure, Failure::Save);
        const QString message = errorMessage(*error);
        const QString start = QStringLiteral("No se pudo guardar el archivo %1: ").arg(target);
        EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
        EXPECT_GT(message.size(), start.size());
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(TextFiles, ASaveThatFailsMidwayKeepsTheOldFile) {
    const QString target = write("el texto de antes\r\n", QStringLiteral("notas.txt"));
    // Files of this process may not grow past 1000 bytes for the length of the save.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<FileError> error = savePane(target, std::string(PaneLimit, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(errorMessage(*error).startsWith(QStringLiteral("No se pudo guardar el archivo ") + target + ": "));
    EXPECT_EQ(read(target), "el texto de antes\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("notas.txt")});
}

// A save never changes what kind of thing sits at the name, nor who owns it, nor its other names.
TEST_F(TextFiles, SaveKeepsLinksOwnerModeAndOtherNames) {
    const QString target = path(QStringLiteral("destino.txt"));
    const QString link = path(QStringLiteral("enlace.txt"));
    const QString other = path(QStringLiteral("otro-nombre.txt"));
    ASSERT_FALSE(savePane(target, "viejo").has_value());
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);

    ASSERT_FALSE(savePane(link, "nuevo").has_value());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    for (const QString& name : {target, link, other}) EXPECT_EQ(read(name), "nuevo\r\n") << name.toStdString();
    struct stat facts {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &facts), 0);
    EXPECT_EQ(facts.st_nlink, 2u);
    EXPECT_EQ(facts.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(facts.st_uid, 65534u);
        EXPECT_EQ(facts.st_gid, 65534u);
    }
}

// A name of the greatest length a folder takes is saved and replaced like any other, with nothing
// left beside it: the new file needs no longer name of its own.
TEST_F(TextFiles, ANameOfTheGreatestLengthIsSavedAndReplaced) {
    const QString longName = path(QString(255, u'n'));
    ASSERT_FALSE(savePane(longName, "viejo").has_value());
    ASSERT_FALSE(savePane(longName, "un texto nuevo y más largo").has_value());
    EXPECT_EQ(read(longName), "un texto nuevo y m\xC3\xA1s largo\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(TextFiles, SaveRefusesWhatIsNotARegularFile) {
    const QString fifo = path(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case { QString path; QString reason; };
    const Case cases[] = {
        {fifo, QStringLiteral("es una tubería con nombre, no un archivo")},
        {QStringLiteral("/dev/null"), QStringLiteral("es un dispositivo, no un archivo")},
        {folder.path(), QStringLiteral("es una carpeta, no un archivo")},
    };
    for (const auto& c : cases) {
        const std::optional<FileError> error = savePane(c.path, "texto");
        ASSERT_TRUE(error.has_value()) << c.path.toStdString();
        EXPECT_EQ(errorMessage(*error).toStdString(),
                  QStringLiteral("No se pudo guardar el archivo %1: %2").arg(c.path, c.reason).toStdString());
    }
    struct stat facts {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &facts), 0);
    EXPECT_TRUE(S_ISFIFO(facts.st_mode));
}

TEST(SaveFolder, TheProgramFolderWhenItIsItsOwnAndWritableElseTheDocuments) {
    const QString documents = QStringLiteral("/home/ana/Documentos");
    struct Case { bool writable, installed; QString folder; };
    const Case cases[] = {
        {true, false, QStringLiteral("/home/ana/velnora")},  // a build or a portable copy
        {false, false, documents},
        {true, true, documents},  // installed, run by root, who may write there
        {false, true, documents},
    };
    for (const auto& c : cases)
        EXPECT_EQ(initialSaveFolder({QStringLiteral("/home/ana/velnora"), c.writable, documents, c.installed}), c.folder)
            << c.writable << c.installed;
}

TEST(SaveFolder, InstalledProgramsLiveInTheSystemsFoldersOrThePrefixBinAndLibexec) {
    struct Case { const char* folder; bool installed; };
    const Case cases[] = {
        {"/usr/bin", true},           {"/usr/local/bin", true},     {"/opt/velnora/bin", true},
        {"/home/ana/.local/bin", true}, {"/home/ana/.local/bin/", true},
        {"/home/ana/.local/libexec/velnora", true},
        {"/home/ana/velnora/build/src/app", false}, {"/home/ana/.local/binarios", false},
        {"/usr2/velnora", false},     {"/media/usb/velnora", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInstalledProgramFolder(QString::fromUtf8(c.folder), QStringLiteral("/home/ana/.local")), c.installed)
            << c.folder;
}
