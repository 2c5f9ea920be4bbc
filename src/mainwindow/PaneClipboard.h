#pragma once
// The clipboard buttons of a pane. Text goes to the clipboard in its display form (see
// codepage::toClipboardText) and comes back as the same bytes. What is read from the clipboard is
// asked of the clipboard reader (system/clipboard), so the window never waits on the program that
// owns the clipboard.

namespace controls {
class TextBox;
}

namespace mainwindow {

// Empties the clipboard and puts the pane's selected text on it (the empty text when nothing is
// selected).
void copy(controls::TextBox& pane);

// Puts the selected text on the clipboard and deletes the selection. With `keepOtherFormats`
// the clipboard is not emptied first: what it held in formats other than text stays beside it.
// Those formats are read first, in one request (the reader knows which formats hold the text):
// the clipboard is set when they come, and only then is the selection deleted, if it is still the
// one that was cut. While another read is pending such a cut is not made, and a box says so. When
// the owner does not answer in time the text goes alone; when the clipboard changed meanwhile (a
// copy made since), the newer content stays, the text stays in the pane, and a box says so: a cut
// text is never lost.
void cut(controls::TextBox& pane, bool keepOtherFormats);

// Replaces the pane's selection with the clipboard's text, cut to what the pane can hold, when the
// text comes; with no text on the clipboard the selection is only deleted. The pane gets the focus
// at once.
void paste(controls::TextBox& pane);

// Gives the pane the focus and selects its whole text.
void selectAll(controls::TextBox& pane);

}  // namespace mainwindow
