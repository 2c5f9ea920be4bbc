#include "support/windows/SystemDialogs.h"

#include <chrono>
#include <thread>
#include <windows.h>
#include <dlgs.h>

namespace {

// This test program's dialog window of this title other than `besides`; null when there is none.
// The other test programs that run meanwhile show dialogs of the same titles.
HWND dialogWindow(const wchar_t* title, HWND besides = nullptr) {
    for (HWND window = nullptr; (window = ::FindWindowExW(nullptr, window, L"#32770", title));) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        if (window != besides && process == ::GetCurrentProcessId()) return window;
    }
    return nullptr;
}

HWND waitForDialog(const wchar_t* title, HWND besides = nullptr) {
    HWND dialog = nullptr;
    for (int tries = 0; tries < 3000 && !(dialog = dialogWindow(title, besides)); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return dialog;
}

}  // namespace

std::future<bool> closeDialog(const QString& title, const QString& name, bool answerYes) {
    return std::async(std::launch::async, [title, name, answerYes] {
        const auto* wideTitle = reinterpret_cast<const wchar_t*>(title.utf16());
        const HWND dialog = waitForDialog(wideTitle);
        if (!dialog) return false;
        if (name.isEmpty()) return ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0) != 0;
        // The name field: a combo box on Windows, an edit field under Wine.
        HWND field = ::GetDlgItem(dialog, cmb13);
        if (!field) field = ::GetDlgItem(dialog, edt1);
        if (!field) return false;
        ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.utf16()));
        if (!::PostMessageW(dialog, WM_COMMAND, IDOK, 0)) return false;
        if (!answerYes) return true;
        // Windows asks; Wine's dialog closes without asking.
        for (int tries = 0; tries < 3000 && ::IsWindow(dialog); ++tries) {
            if (const HWND question = dialogWindow(wideTitle, dialog))
                return ::PostMessageW(question, WM_COMMAND, IDYES, 0) != 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !::IsWindow(dialog);
    });
}

