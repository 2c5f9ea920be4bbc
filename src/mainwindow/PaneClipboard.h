#pragma once
// The clipboard buttons of a pane. Text goes to the clipboard in its display form (see
// codepage::toClipboardText) and comes back as the same bytes.

class QMimeData;
class QString;
class TextBox;

namespace paneclipboard {

// Empties the clipboard and puts the pane's selected text on it (the empty text when nothing is
// selected).
void copy(TextBox& pane);

// Puts the selected text on the clipboard and deletes the selection. With `keepOtherFormats`
// the clipboard is not emptied first: what it held in formats other than text stays beside it.
void cut(TextBox& pane, bool keepOtherFormats);

// Replaces the pane's selection with the clipboard's text, cut to what the pane can hold; with no
// text on the clipboard the selection is only deleted.
void paste(TextBox& pane);

// Gives the pane the focus and selects its whole text.
void selectAll(TextBox& pane);

// A copy of `current` in which every text format is replaced by `text`; the other formats' bytes
// are copied as they are, and the clipboard's own bookkeeping targets and Qt's image stand-in are
// left out.
QMimeData* withTextReplaced(const QMimeData* current, const QString& text);

}  // namespace paneclipboard
