// velnora.exe under Windows: the very bytes the Linux program gives, through files and through
// standard input and output, names with accents, and refusals with their Spanish reasons.

#include <gtest/gtest.h>

#include <string>
#include <windows.h>

#include "cipher/TextCipher.h"
#include "support/TextHelpers.h"
#include "support/files/WindowsFileFixture.h"
#include "textfiles/PaneRules.h"

namespace {

struct ProgramRun {
    DWORD status = 0;
    std::string output;
    std::string errors;  // as written to a file: the bytes as they are
};

std::wstring wide(const std::string& utf8) {
    const std::u8string text(utf8.begin(), utf8.end());
    return std::filesystem::path(text).wstring();
}

HANDLE inheritable(const std::string& name, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileW(wide(name).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs `program` with `arguments` (UTF-8, quoted as the command line wants them), `input` on its
// standard input and its standard output and error in files, and waits for it to end.
ProgramRun runProgram(const std::string& program, const TemporaryFolder& folder, const std::string& arguments,
                      const std::string& input = {}) {
    const std::string in = folder / "entrada-estandar", out = folder / "salida-estandar", err = folder / "errores";
    writeFile(in, input);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = inheritable(in, GENERIC_READ, OPEN_EXISTING);
    start.hStdOutput = inheritable(out, GENERIC_WRITE, CREATE_ALWAYS);
    start.hStdError = inheritable(err, GENERIC_WRITE, CREATE_ALWAYS);
    std::wstring commandLine = L"velnora " + wide(arguments);
    PROCESS_INFORMATION process{};
    ProgramRun run;
    if (::CreateProcessW(wide(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         nullptr, &start, &process)) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::GetExitCodeProcess(process.hProcess, &run.status);
        ::CloseHandle(process.hProcess);
        ::CloseHandle(process.hThread);
    } else {
        run.status = ~DWORD(0);
    }
    for (HANDLE handle : {start.hStdInput, start.hStdOutput, start.hStdError}) ::CloseHandle(handle);
    run.output = readFile(out);
    run.errors = readFile(err);
    return run;
}

ProgramRun runVelnora(const TemporaryFolder& folder, const std::string& arguments, const std::string& input = {}) {
    return runProgram(VELNORA_PROGRAM, folder, arguments, input);
}

std::string quoted(const std::string& name) { return '"' + name + '"'; }

// What the window would save: the file loaded into one pane, through the cipher, saved from the
// other pane.
std::string windowEncrypts(const std::string& file) {
    return textfiles::fileBytes(cipher::encryptText(textfiles::sourcePaneText(file)));
}
std::string windowDecrypts(const std::string& file) {
    return textfiles::fileBytes(cipher::decryptText(textfiles::resultPaneText(file)));
}

// CR LF, lone CR and LF, a 0 byte and every code 0x80-0xFF among the rest.
const std::string Fixture = "Línea uno\r\nlínea dos\nsola\rfin" + allCodes() + "\r\n";

}  // namespace

TEST(VelnoraProgram, GivesTheLinuxProgramsBytesThroughFilesAndStandardStreams) {
    TemporaryFolder folder;
    const std::string input = folder / "entrada.bin";
    writeFile(input, Fixture);
    struct Case { const char* option; std::string expected; };
    const Case cases[] = {{"-e", windowEncrypts(Fixture)}, {"-d", windowDecrypts(Fixture)}};
    for (const Case& c : cases) {
        const std::string output = folder / "salida.bin";
        const ProgramRun throughFiles =
            runVelnora(folder, std::string(c.option) + " " + quoted(input) + " -o " + quoted(output));
        EXPECT_EQ(throughFiles.status, 0u) << throughFiles.errors;
        EXPECT_EQ(readFile(output), c.expected) << c.option;
        const ProgramRun throughStreams = runVelnora(folder, c.option, Fixture);
        EXPECT_EQ(throughStreams.status, 0u) << throughStreams.errors;
        EXPECT_EQ(throughStreams.output, c.expected) << c.option;
        EXPECT_EQ(throughStreams.errors, "");
    }
    // Decrypting what was encrypted gives the source pane's text back, as the window would save it.
    writeFile(input, windowEncrypts(Fixture));
    EXPECT_EQ(runVelnora(folder, "-d " + quoted(input)).output, textfiles::fileBytes(textfiles::sourcePaneText(Fixture)));
}

TEST(VelnoraProgram, NamesWithAccentsNameTheirFiles) {
    TemporaryFolder folder;
    const std::string input = folder / "entrada ñandú.txt", output = folder / "salida cigüeña.txt";
    writeFile(input, "Texto\r\n");
    const ProgramRun run = runVelnora(folder, "--encrypt " + quoted(input) + " --output=" + quoted(output));
    EXPECT_EQ(run.status, 0u) << run.errors;
    EXPECT_EQ(readFile(output), windowEncrypts("Texto\r\n"));
}

TEST(VelnoraProgram, RefusalsGiveTheSpanishReasonAndAFailureStatus) {
    TemporaryFolder folder;
    const std::string input = folder / "entrada.txt", readOnly = folder / "protegido.txt";
    writeFile(input, "Texto\r\n");
    writeFile(readOnly, "antes");
    ::SetFileAttributesW(wide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string missingFolder = folder / "no existe\\salida.txt", missingInput = folder / "nada.txt";
    struct Case { std::string arguments; std::string message; };
    const Case cases[] = {
        {"-e " + quoted(input) + " -o " + quoted(readOnly),
         textfiles::failureMessage(textfiles::Failure::Save, readOnly, "Permiso denegado")},
        {"-e " + quoted(input) + " -o " + quoted(missingFolder),
         textfiles::failureMessage(textfiles::Failure::Save, missingFolder, "No existe la carpeta de la ruta")},
        {"-d " + quoted(missingInput),
         textfiles::failureMessage(textfiles::Failure::Open, missingInput, "No existe el archivo o la carpeta")},
        {"-e " + quoted(folder.path()),
         textfiles::failureMessage(textfiles::Failure::Open, folder.path(), "es una carpeta, no un archivo")},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runVelnora(folder, c.arguments);
        EXPECT_EQ(run.status, 1u) << c.arguments;
        EXPECT_EQ(run.errors, "velnora: " + c.message + "\n") << c.arguments;
        EXPECT_EQ(run.output, "");
    }
    EXPECT_EQ(readFile(readOnly), "antes");
    EXPECT_FALSE(std::filesystem::exists(pathOf(folder / "no existe")));
}

TEST(VelnoraProgram, TheHelpAndTheVersionKeepTheirBytesWhenRedirected) {
    TemporaryFolder folder;
    const ProgramRun help = runVelnora(folder, "--help");
    EXPECT_EQ(help.status, 0u);
    EXPECT_NE(help.output.find("Si falta ENTRADA o SALIDA, o es \"-\", se usa la entrada o la salida estándar.\n"),
              std::string::npos);
    EXPECT_EQ(help.output.find('\r'), std::string::npos);
    EXPECT_EQ(runVelnora(folder, "-V").output.rfind("velnora ", 0), 0u);
}

// Waits until the file `name` exists, for at most 20 s.
bool appears(const std::string& name) {
    for (int waited = 0; waited < 2000; ++waited) {
        if (std::filesystem::exists(pathOf(name))) return true;
        ::Sleep(10);
    }
    return false;
}

// Without an option velnora.exe starts the window program beside it, handing on the file to open
// whole, however its name is made, and leaves it running. The window program here is a stand-in that
// writes down what it was given.
TEST(VelnoraProgram, AFileWithoutAnOptionGoesToTheWindowProgramBesideIt) {
    TemporaryFolder folder;
    const std::string starter = folder / "velnora.exe", told = folder / "argumentos.txt";
    std::filesystem::copy_file(pathOf(VELNORA_PROGRAM), pathOf(starter));
    std::filesystem::copy_file(pathOf(ARGUMENT_RECORDER), pathOf(folder / "velnora-window.exe"));
    struct Case { std::string arguments; std::string handedOn; };
    const Case cases[] = {
        {"", ""},
        {quoted("C:\\mis notas\\ñandú cigüeña.txt"), "C:\\mis notas\\ñandú cigüeña.txt\n"},
        // A name that would read as the toolkit's option is named from the current folder.
        {"-- -style.txt", ".\\-style.txt\n"},
        // Backslashes before the closing quote must not escape it.
        {"\"C:\\carpeta\\\\\"", "C:\\carpeta\\\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(pathOf(told));
        const ProgramRun run = runProgram(starter, folder, c.arguments);
        EXPECT_EQ(run.status, 0u) << c.arguments << ": " << run.errors;
        EXPECT_TRUE(appears(told)) << c.arguments;
        EXPECT_EQ(readFile(told), c.handedOn) << c.arguments;
    }

    // Without the window program, it says so in Spanish.
    std::filesystem::remove(pathOf(folder / "velnora-window.exe"));
    const ProgramRun alone = runProgram(starter, folder, "");
    EXPECT_EQ(alone.status, 1u);
    EXPECT_EQ(alone.errors, "velnora: no se pudo iniciar la ventana (" + (folder / "velnora-window.exe") +
                                "): No existe el archivo o la carpeta\n");
}
