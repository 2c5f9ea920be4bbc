#pragma once
// Windows' own Open and Save dialogs closed the way a user would: a helper thread waits for the
// dialog to appear, then types a name or presses Cancel.

#include <QString>
#include <future>

// Waits, on a thread of its own, for this test program's dialog with this title; then, when `name`
// is not empty, puts it in the file name field and presses Abrir/Guardar, else presses Cancel. With
// `answerYes`, the dialog's own question that may follow (the system's box, with the dialog's
// title) is answered Yes. True once done.
std::future<bool> closeDialog(const QString& title, const QString& name, bool answerYes = false);
