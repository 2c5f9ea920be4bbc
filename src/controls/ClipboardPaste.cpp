/*
 * Routes a QLineEdit's pastes through a clipboard::ClipboardReader. pasteWithoutWaiting attaches a
 * LineEditPaste, an event filter owned by the edit. It catches the paste key, the middle-button
 * release and the context menu before the edit handles them. Each paste becomes a request to the
 * reader, and the answer is inserted, or explained in a message box, in the request's callback.
 */
#include "controls/ClipboardPaste.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QStyleHints>
#include <memory>

#include "controls/ClipboardMessages.h"
#include "system/clipboard/ClipboardReader.h"

namespace controls {
namespace {

class LineEditPaste : public QObject {
public:
    // The edit is the QObject parent, so the filter is deleted with the edit.
    LineEditPaste(QLineEdit& edit, clipboard::ClipboardReader& clipboard)
        : QObject(&edit), edit_(edit), clipboard_(clipboard) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste(clipboard::Mode mode);
    void showMenu(const QPoint& at);

    QLineEdit& edit_;
    clipboard::ClipboardReader& clipboard_;
};

// Only the events of a paste are looked at: the edit also sends events while it is destroyed, when
// it is no line edit any more.
bool LineEditPaste::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The watched check comes first, and the type check comes before any cast. A read-only edit
    // keeps Qt's own handling.
    if (watched != &edit_ ||
        (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease && type != QEvent::ContextMenu) ||
        edit_.isReadOnly())
        return false;
    switch (type) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Any other key goes on to the edit.
            if (!key->matches(QKeySequence::Paste)) return false;
            // As Qt's line edit: Ctrl+Shift+Insert pastes the selection where there is one.
            const bool selection = QGuiApplication::clipboard()->supportsSelection() && key->key() == Qt::Key_Insert &&
                                   key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            paste(selection ? clipboard::Mode::Selection : clipboard::Mode::Clipboard);
            // Returning true stops the edit's own paste, which would read the clipboard and wait.
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Without a selection the middle button keeps Qt's behaviour.
            if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
            // QLineEdit::insert replaces selected text. Deselecting first makes the middle-button
            // paste insert at the cursor and keep the selected text.
            edit_.deselect();
            paste(clipboard::Mode::Selection);
            return true;
        }
        case QEvent::ContextMenu:
            // The event is consumed, so Qt's own menu, which reads the clipboard to enable
            // "Pegar", never opens.
            showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default: return false;
    }
}

void LineEditPaste::paste(clipboard::Mode mode) {
    clipboard::Request request;
    request.mode = mode;
    // The callback gets &edit_ as its context with the request. It checks read-only again, because
    // the edit may have changed while the answer was pending.
    const bool asked = clipboard_.ask(request, &edit_, [this](const clipboard::Answer& answer) {
        if (answer.timedOut)
            tellNoAnswer(&edit_, ClipboardAction::Paste);
        else if (answer.text && !edit_.isReadOnly())
            edit_.insert(*answer.text);
    });
    // A false return means the reader did not take the request, and the user is told the clipboard
    // is still busy.
    if (!asked) tellBusy(&edit_, ClipboardAction::Paste);
}

// Qt's own menu for an editable line edit, in its words (Qt's Spanish translation), with "Pegar"
// enabled from what the reader knows without asking the owner.
void LineEditPaste::showMenu(const QPoint& at) {
    const auto withKey = [](const char* text, QKeySequence::StandardKey key) {
        // QLineEdit::tr looks the captions up in Qt's own translation, so they read as Qt's menu
        // does.
        QString caption = QLineEdit::tr(text);
        // The shortcut follows a tab only when the platform's style shows shortcuts in context
        // menus. "Delete" passes UnknownKey and gets none.
        if (key != QKeySequence::UnknownKey && QGuiApplication::styleHints()->showShortcutsInContextMenus())
            caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        return caption;
    };
    // Cut and copy need Normal echo mode, so a password field's text cannot be copied out.
    const bool plain = edit_.echoMode() == QLineEdit::Normal;
    // The unique_ptr deletes the menu once exec returns.
    const std::unique_ptr<QMenu> menu(new QMenu(&edit_));
    QAction* undo = menu->addAction(withKey("&Undo", QKeySequence::Undo), &edit_, &QLineEdit::undo);
    undo->setEnabled(edit_.isUndoAvailable());
    QAction* redo = menu->addAction(withKey("&Redo", QKeySequence::Redo), &edit_, &QLineEdit::redo);
    redo->setEnabled(edit_.isRedoAvailable());
    menu->addSeparator();
    QAction* cut = menu->addAction(withKey("Cu&t", QKeySequence::Cut), &edit_, &QLineEdit::cut);
    cut->setEnabled(edit_.hasSelectedText() && plain);
    QAction* copy = menu->addAction(withKey("&Copy", QKeySequence::Copy), &edit_, &QLineEdit::copy);
    copy->setEnabled(edit_.hasSelectedText() && plain);
    QAction* pasteItem = menu->addAction(withKey("&Paste", QKeySequence::Paste), this,
                                         [this] { paste(clipboard::Mode::Clipboard); });
    pasteItem->setObjectName(QStringLiteral("edit-paste"));
    // "Pegar" is enabled from what the reader already knows, without asking the clipboard's owner.
    pasteItem->setEnabled(clipboard_.mayHaveText(clipboard::Mode::Clipboard));
    QAction* remove = menu->addAction(withKey("Delete", QKeySequence::UnknownKey), &edit_, &QLineEdit::del);
    remove->setEnabled(!edit_.text().isEmpty() && edit_.hasSelectedText());
    menu->addSeparator();
    QAction* all = menu->addAction(withKey("Select All", QKeySequence::SelectAll), &edit_, &QLineEdit::selectAll);
    // "Select All" is disabled when the text is empty or already wholly selected.
    all->setEnabled(!edit_.text().isEmpty() && edit_.selectedText() != edit_.text());
    menu->exec(at);
}

}  // namespace

void pasteWithoutWaiting(QLineEdit& edit, clipboard::ClipboardReader* clipboard) {
    // The object is owned by the edit as its QObject child. Without a reader given, the program's
    // reader is used.
    new LineEditPaste(edit, clipboard ? *clipboard : clipboard::programReader());
}

}  // namespace controls
