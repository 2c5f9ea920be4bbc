#include "textfiles/TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace textfiles {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr std::string_view LineBreak = "\r\n";

const QString OpenFailedText = QStringLiteral("No se pudo abrir el archivo %1: %2");
const QString ReadFailedText = QStringLiteral("No se pudo leer el archivo %1: %2");
const QString SaveFailedText = QStringLiteral("No se pudo guardar el archivo %1: %2");

LoadResult Failed(Failure failure, const QString& path, const QFileDevice& file) {
    return {{}, FileError{failure, path, file.errorString()}};
}

// Writes until every byte is out; a short write is retried, so that a failure comes back with
// the system's reason.
bool WriteAll(QFileDevice& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string sourcePaneText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    bool endsWithLineEnd = false;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        endsWithLineEnd = c == CR || c == LF;
        if (!endsWithLineEnd) {
            text += c;
            continue;
        }
        if (c == CR && at + 1 < bytes.size() && bytes[at + 1] == LF) ++at;
        text += LineBreak;
    }
    // A line end at the very end of the file closes the last line; no empty line follows it.
    if (endsWithLineEnd) text.resize(text.size() - LineBreak.size());
    return text;
}

std::string resultPaneText(std::string_view bytes) {
    if (bytes.ends_with(LineBreak)) bytes.remove_suffix(LineBreak.size());
    return std::string(bytes);
}

std::string fileBytes(std::string_view paneText) { return std::string(paneText) + std::string(LineBreak); }

PaneText toPane(Pane pane, std::string_view fileStart) {
    PaneText result{pane == Pane::Source ? sourcePaneText(fileStart) : resultPaneText(fileStart)};
    if (result.text.size() <= PaneLimit) return result;
    std::size_t kept = PaneLimit;
    // Every CR of the source pane's text is the first half of a line break.
    if (pane == Pane::Source && result.text[kept - 1] == CR) --kept;
    result.text.resize(kept);
    result.truncated = true;
    return result;
}

QString errorMessage(const FileError& error) {
    const QString& text = error.failure == Failure::Open   ? OpenFailedText
                          : error.failure == Failure::Read ? ReadFailedText
                                                           : SaveFailedText;
    return text.arg(QDir::toNativeSeparators(error.path), error.reason);
}

LoadResult loadPane(Pane pane, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return Failed(Failure::Open, path, file);
    std::string bytes(ReadLimit, '\0');
    std::size_t got = 0;
    while (got < ReadLimit) {
        const qint64 read = file.read(bytes.data() + got, static_cast<qint64>(ReadLimit - got));
        if (read < 0) return Failed(Failure::Read, path, file);
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return {toPane(pane, bytes), std::nullopt};
}

std::optional<FileError> savePane(const QString& path, std::string_view paneText) {
    QSaveFile file(path);
    // Unbuffered: commit() does not report a failure of its own final flush (a file left short
    // would replace the old one), so every write is made and checked here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, fileBytes(paneText)) ||
        !file.commit())
        return FileError{Failure::Save, path, file.errorString()};
    return std::nullopt;
}

QString initialSaveFolder(const SaveFolderFacts& facts) {
    return facts.programFolderWritable ? facts.programFolder : facts.documentsFolder;
}

SaveFolderFacts systemSaveFolderFacts() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
    return {programFolder, QFileInfo(programFolder).isWritable(), documents};
}

}  // namespace textfiles
