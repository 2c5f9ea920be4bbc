// The command line, run as the real program: what it writes is what the window's load, cipher and
// save give for the same bytes, through standard input and output as through files.

#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <random>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "cipher/TextCipher.h"
#include "commandline/Options.h"
#include "commandline/StandardStreams.h"
#include "support/TextHelpers.h"
#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"

// Declared for posix_spawn, which hands this process's environment on to the program.
extern char** environ;

namespace {

using commandline::Mode;

struct Outcome {
    // Stays -1 when the program could not be started; otherwise it holds the exit code, or 128
    // plus the signal number when a signal ended the program.
    int status = -1;
    std::string out, err;
};

std::string readFile(const QString& path) {
    QFile file(path);
    // An output file that was never written reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    // If the file cannot be opened, ASSERT_TRUE here ends only this helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class CommandLine : public ::testing::Test {
protected:
    // Names a file inside the fixture's temporary folder, which each test gets afresh.
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Runs velnora with these arguments and `input` on its standard input.
    Outcome velnora(std::vector<std::string> arguments, const std::string& input = {}) const {
        // The standard streams go through files rather than pipes, so the program can write
        // megabytes with no reader running beside it, and the outputs are read after it ends.
        const QString in = path("stdin"), out = path("stdout"), err = path("stderr");
        writeFile(in, input);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, in.toLocal8Bit().constData(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, out.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Descriptors 0, 1 and 2 are opened in the child from these files, and the output files
        // are truncated so that nothing from an earlier run remains.
        posix_spawn_file_actions_addopen(&files, 2, err.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        arguments.insert(arguments.begin(), VELNORA_PROGRAM);
        std::vector<char*> argv;
        // argv points into the strings of `arguments`, which live until the spawn returns, and it
        // ends with the null pointer that posix_spawn requires.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        Outcome run;
        pid_t child = 0;
        if (posix_spawn(&child, VELNORA_PROGRAM, &files, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(child, &status, 0);
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&files);
        run.out = readFile(out);
        run.err = readFile(err);
        return run;
    }

    QTemporaryDir folder;
};

// A text of `size` bytes in lines, with a CR at the end of every power-of-two block from 4 KiB
// up, so that whatever size the program reads in, a CR LF is split between two reads.
std::string textWithLineEndsAtBlockEnds(std::size_t size) {
    // Fixed seeds make this text and the random bytes below the same on every run. About one
    // character in 40 is an LF and the rest are lowercase letters.
    std::mt19937 random(7);
    std::string text;
    while (text.size() < size) text += random() % 40 == 0 ? '\n' : static_cast<char>('a' + random() % 26);
    // Writes CR at byte block - 1 and LF at byte block. For 3 MiB the pairs straddle 4096, 8192
    // and so on up to 2097152, and the condition block < size keeps each LF inside the text.
    for (std::size_t block = 4096; block < size; block *= 2) text.replace(block - 1, 2, "\r\n");
    return text;
}

std::string randomBytes(std::size_t size) {
    std::mt19937 random(11);
    std::string bytes(size, '\0');
    // Only the low 8 bits of each random number are kept in the char.
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// What the window would save: the file loaded into one pane, through the cipher, saved from the
// other pane.
std::string windowEncrypts(const std::string& file) {
    return textfiles::fileBytes(cipher::encryptText(textfiles::sourcePaneText(file)));
}
std::string windowDecrypts(const std::string& file) {
    return textfiles::fileBytes(cipher::decryptText(textfiles::resultPaneText(file)));
}

TEST_F(CommandLine, GivesWhatTheWindowSavesForEveryKindOfInput) {
    struct Case { const char* what; std::string file; };
    const Case cases[] = {
        {"empty file", ""},
        {"only line ends", "\r\n\n\r\r\n\n"},
        {"every byte 0-255", allCodes() + allCodes()},
        {"CR LF split between reads", textWithLineEndsAtBlockEnds(3 * 1024 * 1024)},
        {"long random bytes", randomBytes(2 * 1024 * 1024 + 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path("in.txt"), c.file);
        // With no input name, the program reads standard input and writes standard output.
        const Outcome encrypted = velnora({"--encrypt"}, c.file);
        EXPECT_EQ(encrypted.status, 0) << encrypted.err;
        // Using EXPECT_TRUE on == keeps gtest from printing megabytes of bytes when the outputs
        // differ.
        EXPECT_TRUE(encrypted.out == windowEncrypts(c.file));
        const Outcome decrypted = velnora({"--decrypt", "-"}, c.file);
        EXPECT_EQ(decrypted.status, 0) << decrypted.err;
        EXPECT_TRUE(decrypted.out == windowDecrypts(c.file));
        // The same through files, and back: the source pane's form of the file and CR LF.
        EXPECT_EQ(velnora({"-e", path("in.txt").toStdString(), "-o", path("enc.txt").toStdString()}).status, 0);
        EXPECT_TRUE(readFile(path("enc.txt")) == encrypted.out);
        // The --output=NAME form is checked here, and the separate -o NAME form above.
        EXPECT_EQ(velnora({"-d", path("enc.txt").toStdString(), "--output=" + path("back.txt").toStdString()}).status, 0);
        EXPECT_TRUE(readFile(path("back.txt")) == textfiles::sourcePaneText(c.file) + "\r\n");
    }
}

// For files that fit a pane, the window's own load and save functions, through real files.
TEST_F(CommandLine, GivesTheBytesOfTheWindowsLoadAndSave) {
    // The file mixes CR LF, lone LF, lone CR and every byte, so the line-end rules of both panes
    // take effect.
    const std::string file = "Año nuevo\r\nvida nueva\nsin fin\r" + allCodes();
    writeFile(path("nota.txt"), file);
    // Loads the file into the given pane, runs the cipher, saves to saved.txt and returns the
    // saved bytes; loading and saving are both expected to report no failure.
    const auto windowSaves = [&](textfiles::Pane from, bool encrypt) {
        const textfiles::LoadResult loaded = textfiles::loadPane(from, path("nota.txt"));
        EXPECT_FALSE(loaded.error);
        const std::string text = encrypt ? cipher::encryptText(loaded.pane.text) : cipher::decryptText(loaded.pane.text);
        EXPECT_FALSE(textfiles::savePane(path("saved.txt"), text));
        return readFile(path("saved.txt"));
    };
    EXPECT_EQ(velnora({"-e", path("nota.txt").toStdString()}).out, windowSaves(textfiles::Pane::Source, true));
    // Decryption starts from the result pane's load, as windowDecrypts does.
    EXPECT_EQ(velnora({"-d", path("nota.txt").toStdString()}).out, windowSaves(textfiles::Pane::Result, false));
}

TEST(CommandLineOptions, AreReadAsTheHelpDescribesThem) {
    struct Case {
        std::vector<std::string_view> arguments;
        Mode mode;
        const char* input;
        const char* output;
        bool force;
        const char* fileToOpen;
    };
    const Case cases[] = {
        {{}, Mode::Window, "-", "-", false, ""},
        {{"notas.txt"}, Mode::Window, "-", "-", false, "notas.txt"},
        {{"--", "-raro.txt"}, Mode::Window, "-", "-", false, "-raro.txt"},
        {{"--encrypt"}, Mode::Encrypt, "-", "-", false, ""},
        {{"-e", "a.txt", "-o", "b.txt"}, Mode::Encrypt, "a.txt", "b.txt", false, ""},
        {{"-o", "b.txt", "-f", "--encrypt", "a.txt"}, Mode::Encrypt, "a.txt", "b.txt", true, ""},
        {{"--decrypt", "-", "--output=-"}, Mode::Decrypt, "-", "-", false, ""},
        {{"-d", "-ob.txt", "--", "-a.txt"}, Mode::Decrypt, "-a.txt", "b.txt", false, ""},
        {{"-e", "--help"}, Mode::Help, "-", "-", false, ""},
        {{"--version", "-x"}, Mode::Version, "-", "-", false, ""},
    };
    // With no arguments the mode is Window and both streams default to "-". "--" ends the options,
    // so a name starting with "-" is taken as a file, -ob.txt gives b.txt, and --help or --version
    // wins over any other option, even an unknown one.
    for (const Case& c : cases) {
        const commandline::Parsed parsed = commandline::parseArguments(c.arguments);
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        // An empty usageError means the arguments were accepted.
        EXPECT_EQ(parsed.usageError, "");
        EXPECT_EQ(parsed.options.mode, c.mode);
        EXPECT_EQ(parsed.options.input, c.input);
        EXPECT_EQ(parsed.options.output, c.output);
        EXPECT_EQ(parsed.options.force, c.force);
        EXPECT_EQ(parsed.options.fileToOpen, c.fileToOpen);
    }
    const std::vector<std::string_view> wrong[] = {
        {"-x"}, {"--encrypt", "--decrypt"}, {"-e", "-o"}, {"-e", "--output="}, {"-e", "-o", "a", "-o", "b"},
        {"-e", "a.txt", "b.txt"}, {"a.txt", "b.txt"}, {"-o", "b.txt"}, {"--force", "a.txt"}, {"--encrypt=yes"},
    };
    // Each of these must be refused: an unknown option, two modes, -o with no name or an empty
    // one, -o given twice, two inputs, two names with no mode, -o or --force with no mode, and a
    // value given to --encrypt.
    for (const auto& arguments : wrong)
        EXPECT_NE(commandline::parseArguments(arguments).usageError, "") << testing::PrintToString(arguments);
}

// The names that stand for one of the program's own descriptors, and names alike that do not.
TEST(CommandLineOptions, NamesOfOwnDescriptorsAreKnownExactly) {
    // /proc/ followed by this process's id names this process just as /proc/self does.
    const std::string self = "/proc/" + std::to_string(::getpid());
    const struct {
        std::string name;
        std::optional<int> descriptor;
    } cases[] = {
        {"/dev/stdin", 0}, {"/dev/stdout", 1}, {"/dev/stderr", 2}, {"/dev/fd/0", 0}, {"/dev/fd/12", 12},
        {"/proc/self/fd/1", 1}, {self + "/fd/2", 2},
        {"/dev/fd/", std::nullopt}, {"/dev/fd/1x", std::nullopt}, {"/dev/fd/-1", std::nullopt},
        {"/dev/fd/99999999999", std::nullopt}, {"/dev/stdout2", std::nullopt}, {"/proc/self/fdinfo/1", std::nullopt},
        {"/proc/1/fd/1", std::nullopt}, {"/proc/self/fd/1/", std::nullopt}, {"dev/stdout", std::nullopt},
        {"/dev/null", std::nullopt}, {"-", std::nullopt},
    };
    // ownDescriptor gives a descriptor only for the exact forms above. It gives nothing for a
    // missing or non-numeric number, a negative or overflowing one, another process, a trailing
    // slash, a relative path, /dev/null or "-".
    for (const auto& c : cases) EXPECT_EQ(commandline::ownDescriptor(c.name), c.descriptor) << c.name;
}

}  // namespace
