#include "controls/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "accessibility/QuietCaret.h"
#include "codepage/CodePage.h"
#include "controls/ChangedParts.h"
#include "controls/ClipboardMessages.h"
#include "platform/WindowLook.h"

namespace controls {

namespace {

// A scroll bar that the style draws with the kept palette of its colours (platform::steadyPalette), so
// that a box with colours of its own, made afresh with each showing of its window, leaves no new
// drawings of its scroll bar in the pixmap cache each time.
class SteadyScrollBar : public QScrollBar {
public:
    SteadyScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    void initStyleOption(QStyleOptionSlider* option) const override {
        QScrollBar::initStyleOption(option);
        option->palette = platform::steadyPalette(option->palette);
    }
};

// Which of the system's clipboards `source` is: Qt's pastes hand over the clipboard's own content,
// whose formats and text Qt would ask of their owner only when they are read.
std::optional<clipboard::Mode> systemClipboardOf(const QMimeData* source) {
    const QClipboard* system = QGuiApplication::clipboard();
    if (source == system->mimeData(QClipboard::Clipboard)) return clipboard::Mode::Clipboard;
    if (system->supportsSelection() && source == system->mimeData(QClipboard::Selection))
        return clipboard::Mode::Selection;
    return std::nullopt;
}

// The byte position of a place in the shown text.
int shownToByte(const QString& text, int shownPos) {
    int bytes = 0;
    for (qsizetype i = 0; i < shownPos && i < text.size(); ++i) bytes += codepage::bytesOfShown(text[i]);
    return bytes;
}

}  // namespace

TextBox::TextBox(QWidget* parent, clipboard::ClipboardReader* clipboard) : QPlainTextEdit(parent), clipboard_(clipboard) {
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, this));
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::syncFromDocument);
    clipboard::takeOtherProgramsDrops();
}

// The document's raw text keeps every shown character as it is (toPlainText() would turn a
// no-break space into a blank), with U+2029 between paragraphs.
QString TextBox::shown() const { return document()->toRawText(); }

void TextBox::syncFromDocument() {
    if (settingText_) return;
    std::string now = codepage::fromUnicodeText(shown());
    if (now == bytes_) return;
    bytes_ = std::move(now);
    ++changes_;
    emit Change();
}

void TextBox::setText(std::string_view bytes) {
    bytes = withinMaxLength(bytes);
    if (bytes == bytes_) return;
    replaceShown(0, static_cast<int>(bytes_.size()), bytes);
    // A set text puts the caret at the start, as a new text box would.
    QTextCursor caret(document());
    setTextCursor(caret);
    syncFromDocument();
}

void TextBox::updateText(std::string_view bytes) {
    const std::vector<ChangedPart> parts = changedParts(bytes_, withinMaxLength(bytes));
    if (parts.empty()) return;
    {
        // The caret and the anchor of the selection keep their places in the text; the last part
        // is replaced first, so that the places of the ones before it still hold.
        const QString before = shown();
        auto caret = static_cast<std::size_t>(shownToByte(before, textCursor().position()));
        auto anchor = static_cast<std::size_t>(shownToByte(before, textCursor().anchor()));
        const accessibility::QuietCaret quiet(*this);
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            replaceShown(static_cast<int>(part->from), static_cast<int>(part->to), part->bytes);
            caret = placeAfter(caret, *part);
            anchor = placeAfter(anchor, *part);
        }
        QTextCursor cursor = textCursor();
        const int shownAnchor = byteToShown(static_cast<int>(anchor)), shownCaret = byteToShown(static_cast<int>(caret));
        if (cursor.anchor() != shownAnchor || cursor.position() != shownCaret) {
            cursor.setPosition(shownAnchor);
            cursor.setPosition(shownCaret, QTextCursor::KeepAnchor);
            setTextCursor(cursor);
        }
    }
    syncFromDocument();
}

std::string_view TextBox::withinMaxLength(std::string_view bytes) const {
    return maxLength_ > 0 ? bytes.substr(0, static_cast<std::size_t>(maxLength_)) : bytes;
}

// Replaces the bytes from `fromByte` to `toByte` with `bytes`. A set text is no edit of the user's:
// it leaves nothing to undo, and no earlier text is kept for an undo (switching the history off
// and on empties it).
void TextBox::replaceShown(int fromByte, int toByte, std::string_view bytes) {
    settingText_ = true;
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.setPosition(byteToShown(fromByte));
    cursor.setPosition(byteToShown(toByte), QTextCursor::KeepAnchor);
    cursor.insertText(codepage::toPaneDisplay(bytes));
    document()->setUndoRedoEnabled(true);
    settingText_ = false;
}

int TextBox::byteToShown(int bytePos) const {
    const QString text = shown();
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int width = codepage::bytesOfShown(text[i]);
        if (bytes + width > bytePos) return static_cast<int>(i);
        bytes += width;
    }
    return static_cast<int>(text.size());
}

int TextBox::selStart() const { return shownToByte(shown(), textCursor().selectionStart()); }

int TextBox::selLength() const {
    const QTextCursor cursor = textCursor();
    const QString text = shown();
    return shownToByte(text, cursor.selectionEnd()) - shownToByte(text, cursor.selectionStart());
}

std::string TextBox::selText() const {
    const auto start = static_cast<std::size_t>(selStart());
    return bytes_.substr(start, static_cast<std::size_t>(selLength()));
}

void TextBox::setSelStart(int start) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(byteToShown(std::clamp(start, 0, static_cast<int>(bytes_.size()))));
    setTextCursor(cursor);
}

void TextBox::setSelLength(int length) {
    const int start = selStart();
    const int end = std::clamp(start + std::max(length, 0), start, static_cast<int>(bytes_.size()));
    QTextCursor cursor = textCursor();
    cursor.setPosition(byteToShown(start));
    cursor.setPosition(byteToShown(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextBox::setSelText(std::string_view bytes) { insertBytes(bytes); }

// The part of `bytes` that fits in place of the selection without passing maxLength(). A line
// break is never split: a CR whose LF does not fit is left out too.
std::string TextBox::fitting(std::string_view bytes) const {
    if (maxLength_ <= 0) return std::string(bytes);
    const long room = static_cast<long>(maxLength_) - static_cast<long>(bytes_.size()) + selLength();
    if (room <= 0) return {};
    if (bytes.size() <= static_cast<std::size_t>(room)) return std::string(bytes);
    std::string_view cut = bytes.substr(0, static_cast<std::size_t>(room));
    if (cut.back() == '\r' && bytes[cut.size()] == '\n') cut.remove_suffix(1);
    return std::string(cut);
}

// A long pasted text is mapped only as far as the box can take it, plus one byte for the line
// break rule of fitting(): mapping ten megabytes to keep a few thousand bytes would hold the window.
std::string TextBox::pastedBytes(const QString& text) const {
    if (maxLength_ <= 0) return codepage::fromUnicodeText(text);
    const qsizetype room = std::max<qsizetype>(0, qsizetype(maxLength_) - qsizetype(bytes_.size()) + selLength());
    return codepage::fromUnicodeTextStart(text, static_cast<std::size_t>(room) + 1);
}

void TextBox::insertBytes(std::string_view bytes) {
    const std::string fits = fitting(bytes);
    QTextCursor cursor = textCursor();
    if (fits.empty() && !cursor.hasSelection()) return;
    cursor.insertText(codepage::toPaneDisplay(fits));
    setTextCursor(cursor);
    ensureCursorVisible();
}

int TextBox::characterCode(const QKeyEvent* event) {
    const auto mods = event->modifiers();
    const int key = event->key();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Delete: return -1;  // its event may carry the text DEL, but it types nothing
        default: break;
    }
    const QString text = event->text();
    if (text.isEmpty()) return -1;
    const char32_t ch = text.toUcs4().value(0);
    if (ch < 0x20 || ch == 0x7F) return static_cast<int>(ch);
    return codepage::typedByte(ch);
}

void TextBox::setLocked(bool locked) {
    if (locked != isReadOnly()) ++changes_;
    setReadOnly(locked);  // which leaves only the mouse to select
    if (locked) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextBox::typeCharacter(int code) {
    if (isReadOnly()) return;
    if (code == 13)
        insertBytes("\r\n");
    else
        insertBytes(std::string(1, static_cast<char>(code)));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QPlainTextEdit::keyPressEvent(event);  // moves the focus; a pane takes no typed tab
        return;
    }
    int code = characterCode(event);
    if (code < 0) {
        QPlainTextEdit::keyPressEvent(event);  // caret keys, Delete, function keys
        return;
    }
    emit KeyPress(code);
    if (code == 0) {
        event->accept();
        return;
    }
    if (code == 13 && isReadOnly()) {
        event->ignore();  // a locked box takes no Enter: it goes on to the window's default button
        return;
    }
    if (code == 13 || code >= 32) {
        typeCharacter(code);
        event->accept();
        return;
    }
    // Backspace, Esc and Ctrl+letter keep their usual meaning (delete, leave to the window, the
    // clipboard and undo shortcuts).
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Committed text is typed character by character, so the key hook and the limit apply to it.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&preeditOnly);
    for (const char32_t ch : commit.toUcs4()) {
        int code = codepage::typedByte(ch);
        emit KeyPress(code);
        if (code != 0) typeCharacter(code);
    }
    event->accept();
}

QMimeData* TextBox::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(codepage::toClipboardText(selText()));
    return data;
}

// Qt asks this for its "Pegar" menu item and for a drag over the box: for the clipboard, the reader
// answers without asking the owner. A drag is judged by the kinds of data it offers alone, never
// its data, which another program would have to send at every move of the mouse: addresses (a
// file to load) or text. What they hold is read once, on the drop.
bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    if (const auto mode = systemClipboardOf(source)) return clipboardReader().mayHaveText(*mode);
    return !isReadOnly() && (source->hasUrls() || source->hasText());
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly()) return;
    if (const auto mode = systemClipboardOf(source)) {
        pasteFromClipboard(*mode, WithoutText::KeepSelection);
        return;
    }
    if (!source->hasText()) return;  // a drop
    insertBytes(pastedBytes(source->text()));
}

clipboard::ClipboardReader& TextBox::clipboardReader() const {
    return clipboard_ ? *clipboard_ : clipboard::programReader();
}

void TextBox::pasteFromClipboard(clipboard::Mode mode, WithoutText withoutText) {
    clipboard::Request request;
    request.mode = mode;
    const bool asked = clipboardReader().ask(request, this, [this, withoutText](const clipboard::Answer& answer) {
        if (answer.timedOut) {
            tellNoAnswer(this, ClipboardAction::Paste);
            return;
        }
        if (isReadOnly()) return;  // locked while the owner was answering
        if (answer.text)
            insertBytes(pastedBytes(*answer.text));
        else if (withoutText == WithoutText::DeleteSelection)
            insertBytes("");
    });
    if (!asked) tellBusy(this, ClipboardAction::Paste);
}

}  // namespace controls
