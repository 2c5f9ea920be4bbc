#include "controls/DropReading.h"

#include <QEventLoop>
#include <QStringList>
#include <memory>
#include <optional>

#include "controls/MessageBox.h"
#include "system/clipboard/ClipboardReader.h"

namespace controls {
namespace {

const QString UriList = QStringLiteral("text/uri-list");
// The text formats asked for, in this order: UTF-8 ones first, then Latin-1.
const QStringList TextFormats = {QStringLiteral("UTF8_STRING"), QStringLiteral("text/plain;charset=utf-8"),
                                 QStringLiteral("text/plain"), QStringLiteral("STRING")};

const QString NoAnswerText = QStringLiteral("El programa del que viene lo arrastrado no respondió; no se soltó nada.");
const QString BusyText = QStringLiteral("Todavía se está leyendo el portapapeles; no se soltó nada.");

// The addresses of a text/uri-list: one per line, lines that start with "#" are comments.
QList<QUrl> addressesOf(const QByteArray& list) {
    QList<QUrl> addresses;
    for (const QByteArray& line : list.split('\n')) {
        const QByteArray address = line.trimmed();
        if (!address.isEmpty() && !address.startsWith('#')) addresses.append(QUrl::fromEncoded(address));
    }
    return addresses;
}

QString textOf(const QString& format, QByteArray bytes) {
    if (bytes.endsWith('\0')) bytes.chop(1);
    return format == QStringLiteral("STRING") ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

}  // namespace

QByteArray firstLocalFile(const QList<QUrl>& addresses) {
    if (addresses.isEmpty() || !addresses.front().isLocalFile()) return {};
    const QUrl& url = addresses.front();
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString host = url.host();
    return host.isEmpty() || host == QStringLiteral("localhost") ? path : "//" + host.toUtf8() + path;
}

DroppedData readDrop(clipboard::ClipboardReader& reader, bool carriesAddresses) {
    clipboard::Request request;
    request.mode = clipboard::Mode::Drop;
    request.what = clipboard::Request::What::Formats;
    request.named = carriesAddresses ? QStringList{UriList} + TextFormats : TextFormats;
    // The answer may come after this function has returned (the program ended the wait): it then
    // finds no loop to end.
    struct Waiting {
        std::optional<clipboard::Answer> answer;
        QEventLoop* loop = nullptr;
    };
    const auto waiting = std::make_shared<Waiting>();
    QEventLoop loop;
    waiting->loop = &loop;
    const bool asked = reader.ask(request, nullptr, [waiting](const clipboard::Answer& answer) {
        waiting->answer = answer;
        if (waiting->loop) waiting->loop->quit();
    });
    if (!asked) return {DroppedData::Kind::Busy, {}, {}};
    if (!waiting->answer) loop.exec();
    waiting->loop = nullptr;
    if (!waiting->answer) return {};
    if (waiting->answer->timedOut) return {DroppedData::Kind::NoAnswer, {}, {}};
    for (const auto& [format, bytes] : waiting->answer->formats) {
        if (format == UriList) {
            if (QByteArray file = firstLocalFile(addressesOf(bytes)); !file.isEmpty())
                return {DroppedData::Kind::File, file, {}};
            continue;
        }
        return {DroppedData::Kind::Text, {}, textOf(format, bytes)};
    }
    return {};
}

void tellNoDropAnswer(QWidget* parent) { informationBox(parent, NoAnswerText, ErrorTitle); }
void tellDropBusy(QWidget* parent) { informationBox(parent, BusyText, ErrorTitle); }

}  // namespace controls
