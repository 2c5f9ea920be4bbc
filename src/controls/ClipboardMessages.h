#pragma once
// The "Error!" boxes of the clipboard and of drops, worded in one place: each says why nothing was
// done and, with the action's own verb, what was not done ("no se pegó nada").

class QWidget;

namespace controls {

// What the user asked for that reads the clipboard (a paste, the result pane's cut) or what another
// program dropped.
enum class ClipboardAction { Paste, Cut, Drop };

// Another read was still pending, so the action was not taken.
void tellBusy(QWidget* parent, ClipboardAction action);

// The program that holds the data did not send it in time: nothing came of the action. (A cut is
// not told so: its text goes to the clipboard alone then.)
void tellNoAnswer(QWidget* parent, ClipboardAction action);

// The clipboard took a newer content before a cut could put its text there: the text stays in its
// pane.
void tellCutKept(QWidget* parent);

}  // namespace controls
