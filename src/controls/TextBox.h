#pragma once
// A multi-line text box that holds code-page bytes, not Unicode text.
//
// Its text is a std::string of Windows-1252 bytes, and every length, caret position and selection
// is counted in those bytes: a line break is CR LF, two bytes. The widget only shows the bytes (see
// codepage::toPaneDisplay), so every byte sequence, NUL and lone CR included, survives typing,
// the clipboard and a round trip through the box exactly.
//
// Change is emitted for every change of the text, whatever its cause. KeyPress is emitted for
// every key that produces a character code, before the character reaches the box; a handler that
// sets the code to 0 cancels the key. Tab and Shift+Tab move the focus instead of typing a tab.
// A file dropped on an unlocked box is not typed in as its address: FileDropped tells its name,
// for the owner to load it; dropped text goes in as text. Another program's drop is read without
// waiting on that program (see system/clipboard/OtherProgramsDrop.h and DropReading.h), while the
// window runs on; it is taken only when the box has not changed (its bytes, or locked) by the time
// its data comes, and the program that dragged hears whether it was. A box that goes while such a
// drop waits refuses it.
//
// A paste never waits on the program that owns the clipboard: Qt's own pastes (Ctrl+V, Shift+Insert,
// the context menu, the middle button's paste of the selection) and pasteFromClipboard() ask the
// clipboard reader once, and the text goes in when the answer comes (see system/clipboard).

#include <QPlainTextEdit>
#include <QPoint>
#include <QString>
#include <QTextCursor>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "system/clipboard/ClipboardReader.h"
#include "system/clipboard/OtherProgramsDrop.h"

class QKeyEvent;

namespace controls {

struct DroppedData;

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // Pastes read the clipboard through `clipboard`, the program's reader when none is given.
    explicit TextBox(QWidget* parent = nullptr, clipboard::ClipboardReader* clipboard = nullptr);

    // The reader this box's pastes go through.
    clipboard::ClipboardReader& clipboardReader() const;

    const std::string& text() const { return bytes_; }
    void setText(std::string_view bytes);  // cut to maxLength(); no Change when nothing differs

    int selStart() const;
    void setSelStart(int start);  // moves the caret there and clears the selection
    int selLength() const;
    void setSelLength(int length);  // selects from selStart()
    std::string selText() const;
    void setSelText(std::string_view bytes);  // replaces the selection, cut to what fits

    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }  // 0: no limit

    // What a paste does when the clipboard holds no text: Qt's pastes leave the selection, the
    // windows' "Pegar" buttons delete it.
    enum class WithoutText { KeepSelection, DeleteSelection };

    // Asks for the text of the clipboard (or of the selection) and puts it in place of the selection
    // the box has when the text comes, mapped to bytes and cut to what fits. Nothing is asked while
    // another read is pending. When the owner does not answer in time nothing is pasted and an
    // "Error!" box says so.
    void pasteFromClipboard(clipboard::Mode mode, WithoutText withoutText);

    // A locked box takes no input but keeps its caret: the arrows, Home, End, the Page keys and
    // Ctrl+Home/End move it, Shift selects, and a screen reader follows it line by line.
    bool locked() const { return isReadOnly(); }
    void setLocked(bool locked);

    // Puts `bytes` in place of only the part of the text that differs from them, so that the caret
    // and the selection stay on the text around them and assistive tools are told of the changed
    // part alone. For a text that a timer keeps up to date while the user reads it.
    void updateText(std::string_view bytes);

    // The character code a key produces (Ctrl+letter 1-26, Enter 13, Backspace 8, Esc 27, a
    // printable key its code-page byte or '?'), or -1 for keys that produce none.
    static int characterCode(const QKeyEvent* event);

signals:
    void Change();
    void KeyPress(int& keyAscii);
    void FileDropped(const QByteArray& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Another program's drop whose data is being read, and what it is judged by when the data comes.
    struct DropInReading {
        std::unique_ptr<clipboard::OtherProgramsDrop> drop;
        QTextCursor at;  // where it was dropped
        Qt::DropAction action;  // what the box told the program that dragged it would do
        std::uint64_t changesAtDrop;
    };

    void noteDrag(const QDragMoveEvent& event);
    void takeDrop(std::unique_ptr<clipboard::OtherProgramsDrop> drop, QPoint at, bool carriesAddresses,
                  Qt::DropAction action);
    void endDrop(const DroppedData& dropped);
    void syncFromDocument();
    void replaceShown(int fromByte, int toByte, std::string_view bytes);
    std::string_view withinMaxLength(std::string_view bytes) const;  // its first maxLength() bytes
    void insertBytes(std::string_view bytes);
    std::string fitting(std::string_view bytes) const;
    std::string pastedBytes(const QString& text) const;
    void typeCharacter(int code);
    QString shown() const;
    int byteToShown(int bytePos) const;

    std::string bytes_;
    int maxLength_ = 0;
    bool settingText_ = false;
    clipboard::ClipboardReader* clipboard_ = nullptr;
    std::uint64_t changes_ = 0;  // every change of the bytes, and every locking and unlocking
    std::unique_ptr<DropInReading> dropInReading_;  // refused as the box goes
};

}  // namespace controls
