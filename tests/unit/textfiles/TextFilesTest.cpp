#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <optional>
#include <random>
#include <string>

#include "support/TextHelpers.h"
#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"
#include "unit/textfiles/TextFilesFixture.h"

using namespace textfiles;
using namespace std::string_literals;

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

// The reason is the system's, in Spanish whatever the locale, as a failed save gives it. The
// message names the file as the system writes its names.
TEST_F(TextFiles, AFileThatCannotBeReadGivesItsErrorAndNoText) {
    const QString missing = path(QStringLiteral("falta.txt"));
    for (Pane pane : {Pane::Source, Pane::Result}) {
        const LoadResult result = loadPane(pane, missing);
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(result.error->failure, Failure::Open);
        EXPECT_TRUE(result.pane.text.empty());
        EXPECT_EQ(errorMessage(*result.error),
                  QStringLiteral("No se pudo abrir el archivo %1: No existe el archivo o la carpeta")
                      .arg(QDir::toNativeSeparators(missing)));
    }
}

TEST_F(TextFiles, AFileThatCannotBeSavedGivesItsErrorAndLeavesTheOldFile) {
    const QString cases[] = {
        path(QStringLiteral("no-existe/notas.txt")),  // a missing folder
        folder.path(),                               // a folder where the file should be
    };
    for (const QString& target : cases) {
        SCOPED_TRACE(target.toStdString());
        expectSaveFails(target);
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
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
