#pragma once
// Pastes that never wait on the program that owns the clipboard, for the text fields that are not a
// TextBox (see TextBox.h for the panes): the answer of the clipboard reader goes in when it comes.

class QLineEdit;
namespace clipboard {
class ClipboardReader;
}

namespace controls {

// Makes one of Qt's line edits (the file dialogs' name field) paste through the clipboard reader.
// Qt's own line edit reads the clipboard for its paste keys, its middle-button paste and its
// context menu's "Pegar" (even to enable it), waiting on the owner each time; these go through
// `clipboard` (the program's reader when none is given) instead, and the context menu is the same
// menu built without that wait.
void pasteWithoutWaiting(QLineEdit& edit, clipboard::ClipboardReader* clipboard = nullptr);

}  // namespace controls
