#include "controls/DropReading.h"

#include <QEventLoop>
#include <memory>
#include <optional>

#include "controls/MessageBox.h"
#include "system/clipboard/ClipboardReader.h"

namespace controls {
namespace {

const QString UriList = QStringLiteral("text/uri-list");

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

// Asks the reader and runs the program's events until the answer is in. Nothing when the reader
// was busy (`busy` says so) or the program ended the wait (the answer then finds no loop to end).
std::optional<clipboard::Answer> askAndWait(clipboard::ClipboardReader& reader, const clipboard::Request& request,
                                            bool& busy) {
    struct Waiting {
        std::optional<clipboard::Answer> answer;
        QEventLoop* loop = nullptr;
    };
    const auto waiting = std::make_shared<Waiting>();
    QEventLoop loop;
    waiting->loop = &loop;
    busy = !reader.ask(request, nullptr, [waiting](const clipboard::Answer& answer) {
        waiting->answer = answer;
        if (waiting->loop) waiting->loop->quit();
    });
    if (busy) return std::nullopt;
    if (!waiting->answer) loop.exec();
    waiting->loop = nullptr;
    return waiting->answer;
}

}  // namespace

QByteArray firstLocalFile(const QList<QUrl>& addresses) {
    if (addresses.isEmpty() || !addresses.front().isLocalFile()) return {};
    const QUrl& url = addresses.front();
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString host = url.host();
    return host.isEmpty() || host == QStringLiteral("localhost") ? path : "//" + host.toUtf8() + path;
}

// The addresses first, when the drag carries them; its text, when they name no local file.
DroppedData readDrop(clipboard::ClipboardReader& reader, bool carriesAddresses) {
    clipboard::Request request;
    request.mode = clipboard::Mode::Drop;
    bool busy = false;
    if (carriesAddresses) {
        request.what = clipboard::Request::What::Formats;
        request.named = {UriList};
        const std::optional<clipboard::Answer> answer = askAndWait(reader, request, busy);
        if (!answer) return {busy ? DroppedData::Kind::Busy : DroppedData::Kind::Nothing, {}, {}};
        if (answer->timedOut) return {DroppedData::Kind::NoAnswer, {}, {}};
        for (const auto& [format, bytes] : answer->formats)
            if (QByteArray file = firstLocalFile(addressesOf(bytes)); !file.isEmpty())
                return {DroppedData::Kind::File, file, {}};
    }
    request.what = clipboard::Request::What::Text;
    request.named.clear();
    const std::optional<clipboard::Answer> answer = askAndWait(reader, request, busy);
    if (!answer) return {busy ? DroppedData::Kind::Busy : DroppedData::Kind::Nothing, {}, {}};
    if (answer->timedOut) return {DroppedData::Kind::NoAnswer, {}, {}};
    if (!answer->text) return {};
    return {DroppedData::Kind::Text, {}, *answer->text};
}

void tellNoDropAnswer(QWidget* parent) { informationBox(parent, NoAnswerText, ErrorTitle); }
void tellDropBusy(QWidget* parent) { informationBox(parent, BusyText, ErrorTitle); }

}  // namespace controls
