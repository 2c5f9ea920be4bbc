#pragma once
// What another program's drag dropped on a pane, read through the clipboard reader (see
// system/clipboard) so that a program that is slow to send it, or never does, does not hold the
// window: the window goes on taking keys and drawing while the data comes. The drop ends (and the
// program that dragged hears of it) once the data is in, or at the reader's time-out.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

class QWidget;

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
        Busy,      // the reader was busy with the clipboard: nothing was read
    };
    Kind kind = Kind::Nothing;
    QByteArray file;
    QString text;
};

// Reads the dropped data: the addresses, when `carriesAddresses`, else (or when they name no local
// file) its text. Runs the program's events meanwhile and returns once the answer is in.
DroppedData readDrop(clipboard::ClipboardReader& reader, bool carriesAddresses);

// The name of the first local file among `addresses`, as its address's bytes (a name that is not
// UTF-8, or holds an encoded NUL, stays what it is); empty when there is none.
QByteArray firstLocalFile(const QList<QUrl>& addresses);

// The "Error!" box for a drop whose program did not send it in time, or that came while the
// clipboard was being read: nothing was dropped.
void tellNoDropAnswer(QWidget* parent);
void tellDropBusy(QWidget* parent);

}  // namespace controls
