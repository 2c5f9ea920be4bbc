#include <QFileInfo>
#include <QString>
#include <QWidget>
#include <string>
#include <windows.h>
#include <commdlg.h>

#include "controls/MessageBox.h"
#include "dialogs/FilterRules.h"
#include "dialogs/SystemFileDialog.h"
#include "dialogs/cmmDialog.h"
#include "dialogs/windows/DialogRecord.h"
#include "platform/FocusReturn.h"
#include "platform/WindowsHandle.h"

// Windows' own Open and Save dialogs. They paste, complete names and ask their questions by
// themselves, in the system's language; the one question left to the program is about a name that
// the type's extension, added after the dialog closed, turns into the name of another file.
namespace cmmDialog {
namespace {

bool showSystemDialog(DialogKind kind, OPENFILENAMEW& record) {
    return kind == DialogKind::Open ? ::GetOpenFileNameW(&record) : ::GetSaveFileNameW(&record);
}

}  // namespace

QString showFileDialog(const DialogRequest& request) {
    const HWND owner = request.owner ? platform::nativeWindow(*request.owner->window()) : nullptr;
    const platform::FocusReturn focusReturn;
    int filterIndex = firstFileType(request);
    DialogTexts texts = dialogTexts(request, filterIndex);
    for (;;) {
        OPENFILENAMEW record = dialogRecord(request.kind, owner, filterIndex, texts);
        const bool chosen = showSystemDialog(request.kind, record);
        const DialogOutcome outcome = dialogOutcome(chosen, chosen ? 0 : ::CommDlgExtendedError(), texts);
        if (!outcome.failure.empty())
            controls::informationBox(request.owner, QString::fromStdString(outcome.failure), controls::ErrorTitle);
        if (outcome.path.empty() || request.kind == DialogKind::Open) return QString::fromStdString(outcome.path);
        // The type selected when the dialog closed decides the extension.
        const std::string extension = GetFilterExtension(request.dialogFilter, static_cast<int>(record.nFilterIndex)).value_or("");
        const QString path = QString::fromStdString(withExtension(outcome.path, extension));
        const QFileInfo completed(path);
        if (path == QString::fromStdString(outcome.path) || !completed.exists() ||
            controls::questionBox(request.owner, overwriteQuestion(completed.fileName()), request.title) ==
                controls::Answer::Yes)
            return path;
        // Not that file: the dialog again, with the name as typed and the type as selected.
        filterIndex = static_cast<int>(record.nFilterIndex);
    }
}

}  // namespace cmmDialog
