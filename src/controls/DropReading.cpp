#include "controls/DropReading.h"

#include <utility>

#include "system/clipboard/ClipboardReader.h"

namespace controls {
namespace {

const QString UriList = QStringLiteral("text/uri-list");

// The addresses of a text/uri-list: one per line, lines that start with "#" are comments.
QList<QUrl> addressesOf(const QByteArray& list) {
    QList<QUrl> addresses;
    for (const QByteArray& line : list.split('\n')) {
        const QByteArray address = line.trimmed();
        if (!address.isEmpty() && !address.startsWith('#')) addresses.append(QUrl::fromEncoded(address));
    }
    return addresses;
}

void readDroppedText(clipboard::ClipboardReader& reader, const QObject* context, clipboard::Request request,
                     std::function<void(const DroppedData&)> done) {
    request.what = clipboard::Request::What::Text;
    request.named.clear();
    reader.ask(request, context, [done = std::move(done)](const clipboard::Answer& answer) {
        if (answer.timedOut) return done({DroppedData::Kind::NoAnswer, {}, {}});
        if (!answer.text) return done({});
        done({DroppedData::Kind::Text, {}, *answer.text});
    });
}

}  // namespace

// The addresses first, when the drag carries them; its text, when they name no local file. The text
// is asked for once the addresses' answer has freed the reader.
void readDrop(clipboard::ClipboardReader& reader, const QObject* context, std::uint32_t time, bool carriesAddresses,
              std::function<void(const DroppedData&)> done) {
    clipboard::Request request;
    request.mode = clipboard::Mode::Drop;
    request.time = time;
    if (!carriesAddresses) {
        readDroppedText(reader, context, request, std::move(done));
        return;
    }
    request.what = clipboard::Request::What::Formats;
    request.named = {UriList};
    reader.ask(request, context, [&reader, context, request, done = std::move(done)](const clipboard::Answer& answer) {
        if (answer.timedOut) return done({DroppedData::Kind::NoAnswer, {}, {}});
        for (const auto& [format, bytes] : answer.formats)
            if (QByteArray file = firstLocalFile(addressesOf(bytes)); !file.isEmpty())
                return done({DroppedData::Kind::File, file, {}});
        readDroppedText(reader, context, request, done);
    });
}

}  // namespace controls
