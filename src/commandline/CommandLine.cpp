/*
 * Carries out what the parsed command line asks for. run writes the help or the version to
 * standard output and flushes it, or hands Encrypt and Decrypt to cipherFiles. cipherFiles first
 * checks what can fail without touching a file. It then opens the input, opens the output through
 * OutputFile and refuses the pair when both are the same regular file. Next it streams the cipher
 * with runCipher and only then commits the output file. Every failure is written to standard error
 * after the program's name and becomes FileFailed or WrongUsage.
 */
#include "commandline/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

#include "commandline/CipherStream.h"
#include "commandline/OutputFile.h"
#include "commandline/StandardStreams.h"
#include "files/OpenForReading.h"
#include "files/SystemReasons.h"
#include "textfiles/PaneRules.h"
#include "version/Version.h"

namespace commandline {
namespace {

// Spanish like every message here; the exit statuses it lists are Success, FileFailed and
// WrongUsage from CommandLine.h.
constexpr const char* HelpText =
    "Uso: velnora [ARCHIVO]\n"
    "     velnora --encrypt|--decrypt [ENTRADA] [-o SALIDA] [--force]\n"
    "\n"
    "Sin opciones abre la ventana de Velnora; con ARCHIVO, lo carga en el Texto Original\n"
    "como \"Abrir Texto Original\".\n"
    "\n"
    "Opciones:\n"
    "  -e, --encrypt          lee ENTRADA como \"Abrir Texto Original\", la encripta y escribe\n"
    "                         lo que escribiría \"Guardar texto Encriptado\"\n"
    "  -d, --decrypt          lee ENTRADA como \"Abrir Texto Encriptado\", la desencripta y\n"
    "                         escribe lo que escribiría \"Guardar texto Original\"\n"
    "  -o, --output=SALIDA    escribe en SALIDA en lugar de la salida estándar; SALIDA se\n"
    "                         reemplaza de una vez, nunca queda a medias\n"
    "  -f, --force            escribe el texto encriptado aunque la salida sea una terminal\n"
    "  -h, --help             muestra esta ayuda y termina\n"
    "  -V, --version          muestra la versión y termina\n"
    "\n"
    "Si falta ENTRADA o SALIDA, o es \"-\", se usa la entrada o la salida estándar.\n"
    "El límite de 7,000 caracteres de la ventana no se aplica en la línea de órdenes.\n"
    "\n"
    "Estado de salida: 0 si todo fue bien, 1 si un archivo no se pudo leer o escribir,\n"
    "2 si las opciones no son válidas.\n";

constexpr const char* ProgramName = "velnora";
constexpr const char* SameFileReason = "es el mismo archivo que la entrada";

// A name equal to StandardStream means standard input or output, never a file of that name.
bool isStandard(const std::string& name) { return name == StandardStream; }

// Standard input gets its own wording; a file gets the pane's read message, with the system's
// reason for `error`.
std::string readFailure(const std::string& input, int error) {
    if (isStandard(input)) return std::string("No se pudo leer la entrada estándar: ") + files::systemReason(error);
    return textfiles::failureMessage(textfiles::Failure::Read, input, files::systemReason(error));
}

// Opens the input for reading; -1 after telling why it can't be read. Standard input, and a name
// for one of the program's own descriptors, are read through that descriptor.
int openInput(const std::string& name, const ClosedStreams& closed) {
    // Standard input that was closed at start is not read: the failure is told with the reason for
    // EBADF.
    if (isStandard(name)) {
        if (!closed.input) return STDIN_FILENO;
        reportFailure(readFailure(name, EBADF));
        return -1;
    }
    // Names that ownDescriptor recognises are read through a copy made by duplicateOwn, and its
    // failure is told from errno.
    if (const std::optional<int> own = ownDescriptor(name)) {
        const int descriptor = duplicateOwn(*own, closed);
        if (descriptor < 0)
            reportFailure(textfiles::failureMessage(textfiles::Failure::Open, name, files::systemReason(errno)));
        return descriptor;
    }
    files::OpenedForReading opened = files::openForReading(name);
    if (!opened.file) {
        reportFailure(textfiles::failureMessage(textfiles::Failure::Open, name, opened.failure));
        return -1;
    }
    // The caller owns the descriptor from here and closes it on every path, except STDIN_FILENO,
    // which stays open.
    return opened.file.release();
}

std::string writeFailure(const std::string& output, const std::string& reason) {
    if (isStandard(output)) return "No se pudo escribir en la salida estándar: " + reason;
    return textfiles::failureMessage(textfiles::Failure::Save, output, reason);
}

int cipherFiles(const Options& options, const ClosedStreams& closed) {
    const bool toStandardOutput = isStandard(options.output);
    // A closed standard output is refused before the input is opened, so nothing is read that
    // could not be written.
    if (toStandardOutput && closed.output) {
        reportFailure(writeFailure(options.output, files::systemReason(EBADF)));
        return FileFailed;
    }
    // Only encrypting to a terminal is refused, and without --force; this is a usage error (2),
    // not a file failure (1).
    if (options.mode == Mode::Encrypt && toStandardOutput && !options.force && isTerminal(STDOUT_FILENO))
        return reportUsageError(
            "el texto encriptado no se escribe en una terminal; use -o SALIDA, una tubería o --force");

    const int input = openInput(options.input, closed);
    if (input < 0) return FileFailed;
    // The file is opened only when the output is not the standard stream; on any failure before
    // commit it is left uncommitted.
    OutputFile file(options.output, closed);
    if (!toStandardOutput) {
        if (const std::string why = file.open(); !why.empty()) {
            reportFailure(writeFailure(options.output, why));
            if (input != STDIN_FILENO) ::close(input);
            return FileFailed;
        }
    }
    const int output = toStandardOutput ? STDOUT_FILENO : file.descriptor();
    // The check is made only when bytes go straight to the descriptor: standard output, or a file
    // that writesThroughDescriptor.
    if ((toStandardOutput || file.writesThroughDescriptor()) && files::isSameRegularFile(input, output)) {
        reportFailure(writeFailure(options.output, SameFileReason));
        if (input != STDIN_FILENO) ::close(input);
        return FileFailed;
    }
    const Direction direction = options.mode == Mode::Encrypt ? Direction::Encrypt : Direction::Decrypt;
    const auto failure = runCipher(direction, input, output);
    // The input is closed before any failure is told, whichever side failed.
    if (input != STDIN_FILENO) ::close(input);
    if (failure) {
        // `reading` picks the side: a read failure names the input, a write failure names the
        // output.
        reportFailure(failure->reading ? readFailure(options.input, failure->error)
                              : writeFailure(options.output, files::systemReason(failure->error)));
        return FileFailed;
    }
    // Commit comes only after the whole stream was written; a failing commit still exits with
    // FileFailed.
    if (!toStandardOutput) {
        if (const std::string why = file.commit(); !why.empty()) {
            reportFailure(writeFailure(options.output, why));
            return FileFailed;
        }
    }
    return Success;
}

}  // namespace

void reportFailure(const std::string& message) { writeText(stderr, std::string(ProgramName) + ": " + message + "\n"); }

// Returns WrongUsage so that callers can return its result as the exit status.
int reportUsageError(const std::string& why) {
    reportFailure(why);
    writeText(stderr, std::string("Pruebe \"") + ProgramName + " --help\" para más información.\n");
    return WrongUsage;
}

int run(const Options& options, const ClosedStreams& closed) {
    // Help and version need standard output; Encrypt and Decrypt check their own output in
    // cipherFiles.
    const bool writes = options.mode == Mode::Help || options.mode == Mode::Version;
    if (writes && closed.output) {
        reportFailure(writeFailure(std::string(StandardStream), files::systemReason(EBADF)));
        return FileFailed;
    }
    switch (options.mode) {
    case Mode::Help:
        writeText(stdout, HelpText);
        break;
    case Mode::Version:
        // With Major 1, Minor 4 and Revision 0 this writes "velnora 1.4.0" and a newline.
        writeText(stdout, std::string(ProgramName) + ' ' + std::to_string(version::Major) + '.' +
                              std::to_string(version::Minor) + '.' + std::to_string(version::Revision) + '\n');
        break;
    case Mode::Encrypt:
    case Mode::Decrypt:
        return cipherFiles(options, closed);
    // Window writes nothing, so it reaches the flush below and returns Success.
    case Mode::Window:
        break;  // started by the caller
    }
    // The help or the version could not be written (a closed or full output).
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // The reason comes from errno as fflush or the failed write left it.
        reportFailure(writeFailure(std::string(StandardStream), files::systemReason(errno)));
        return FileFailed;
    }
    return Success;
}

}  // namespace commandline
