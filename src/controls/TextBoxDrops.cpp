// What a TextBox does with drags and drops: another program's drop is read without holding the
// window, a file dropped on the box is handed to its owner, and a drop that lands on a box that
// changed while its data was coming is not taken.

#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QWindow>
#include <cstdint>
#include <memory>
#include <utility>

#include "controls/ClipboardMessages.h"
#include "controls/DropReading.h"
#include "controls/TextBox.h"

namespace controls {

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
    QPlainTextEdit::dragEnterEvent(event);
    noteDrag(*event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
    QPlainTextEdit::dragMoveEvent(event);
    noteDrag(*event);
}

void TextBox::dragLeaveEvent(QDragLeaveEvent* event) {
    QPlainTextEdit::dragLeaveEvent(event);
    clipboard::dragLeft(this);
}

// Another program's drag that the box accepts here: where it is, whether it carries addresses and
// what the box would do with it are what its drop is read and answered by.
void TextBox::noteDrag(const QDragMoveEvent& event) {
    if (event.source() || !event.isAccepted()) {
        clipboard::dragLeft(this);
        return;
    }
    const QPoint at = event.position().toPoint();
    const bool carriesAddresses = event.mimeData()->hasUrls();
    const Qt::DropAction action = event.dropAction();
    clipboard::dragTakenBy(this, window()->windowHandle(),
                           [this, at, carriesAddresses, action](std::unique_ptr<clipboard::OtherProgramsDrop> drop) {
                               takeDrop(std::move(drop), at, carriesAddresses, action);
                           });
}

// A box locked since the drag takes nothing: the drop is refused as it goes. The reader reads one
// thing at a time: a drop that comes while it reads another (a paste, another drop) is refused at once.
void TextBox::takeDrop(std::unique_ptr<clipboard::OtherProgramsDrop> drop, QPoint at, bool carriesAddresses,
                       Qt::DropAction action) {
    if (isReadOnly()) return;
    if (clipboardReader().pending()) {
        drop->finish(Qt::IgnoreAction);
        tellBusy(this, ClipboardAction::Drop);
        return;
    }
    const std::uint32_t time = drop->time();
    dropInReading_.reset(new DropInReading{std::move(drop), cursorForPosition(at), action, changes_});
    readDrop(clipboardReader(), this, time, carriesAddresses, [this](const DroppedData& dropped) { endDrop(dropped); });
}

// The data goes in only where the box is as it was at the drop; the program that dragged hears
// whether it was taken before any box is shown.
void TextBox::endDrop(const DroppedData& dropped) {
    const std::unique_ptr<DropInReading> reading = std::move(dropInReading_);
    const bool arrived = dropped.kind == DroppedData::Kind::File || dropped.kind == DroppedData::Kind::Text;
    const bool taken = arrived && changes_ == reading->changesAtDrop;
    reading->drop->finish(taken ? reading->action : Qt::IgnoreAction);
    if (dropped.kind == DroppedData::Kind::NoAnswer) tellNoAnswer(this, ClipboardAction::Drop);
    if (!taken) return;
    if (dropped.kind == DroppedData::Kind::File) {
        emit FileDropped(dropped.file);
    } else {
        setTextCursor(reading->at);
        insertBytes(pastedBytes(dropped.text));
    }
}

// The drops Qt still delivers come with their data: the program's own drags, and every drop where
// other programs' drops are not taken from Qt. Text goes in through insertFromMimeData; a local
// file is handed to the box's owner.
void TextBox::dropEvent(QDropEvent* event) {
    const QMimeData* offered = event->mimeData();
    const QByteArray file = offered->hasUrls() ? firstLocalFile(offered->urls()) : QByteArray();
    if (isReadOnly() || file.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    // The text control keeps the drop caret it drew during the drag until it sees a drag leave.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    event->acceptProposedAction();
    emit FileDropped(file);
}

}  // namespace controls
