#pragma once
// What another program's drag dropped on a pane, read through the clipboard reader (see
// system/clipboard) so that a program that is slow to send it, or never does, does not hold the
// window: the window goes on taking keys and drawing while the data comes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

class QObject;

namespace clipboard {
class ClipboardReader;
}

namespace controls {

struct DroppedData {
    enum class Kind {
        Nothing,   // neither a local file nor text
        File,      // the first local file it carries: `file`
        Text,      // `text`
        NoAnswer,  // the program that dragged did not send it in time
    };
    Kind kind = Kind::Nothing;
    QByteArray file;
    QString text;
};

// Reads the data of the drop made at `time`: the addresses, when `carriesAddresses`, else (or when
// they name no local file) its text. `done` runs once with what came, later, while `context` lives.
// The reader must have no read pending (ClipboardReader::pending()).
void readDrop(clipboard::ClipboardReader& reader, const QObject* context, std::uint32_t time, bool carriesAddresses,
              std::function<void(const DroppedData&)> done);

// The name of the first local file among `addresses`, as the system names it (on Linux its
// address's bytes, so that a name that is not UTF-8 stays what it is; on Windows UTF-8); an encoded
// NUL stays in it, for the load to refuse. Empty when there is none.
QByteArray firstLocalFile(const QList<QUrl>& addresses);

}  // namespace controls
