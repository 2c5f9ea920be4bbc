#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <windows.h>
#include <dlgs.h>

#include "dialogs/cmmDialog.h"

// Windows' own Open and Save dialogs, shown for real and closed the way a user would: a helper
// thread waits for the dialog to appear, then types a name or presses Cancel.
using namespace std::string_literals;

namespace {

const QString Title = QStringLiteral("Abrir Texto Original");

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

// Waits, on a thread of its own, for the dialog with this title; then, when `name` is not empty,
// puts it in the file name field and presses Abrir/Guardar, else presses Cancel. With
// `answerYes`, the dialog's own question that may follow (the system's box, with the dialog's
// title) is answered Yes. True once done.
std::future<bool> closeDialog(const QString& title, const QString& name, bool answerYes = false) {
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

// Qt's own dialog would keep its history under HKEY_CURRENT_USER\Software\QtProject.
bool qtDialogSettingsExist() {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject\\OrganizationDefaults\\FileDialog", 0, KEY_READ,
                        &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

}  // namespace

TEST(NativeFileDialogs, OpenReturnsTheChosenFileAndCancelReturnsNothing) {
    const QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("canción.txt"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case { QString typed, chosen; };
    const Case cases[] = {
        {QDir::toNativeSeparators(existing), QDir::toNativeSeparators(existing)},
        {QString(), QString()},  // Cancel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString filter = QStringLiteral("Texto (*.txt)|*.txt");
        std::future<bool> closed = closeDialog(Title, c.typed);
        const QString chosen = cmmDialog::ShowOpen(nullptr, filter, Title, folder.path(), QString(), 0);
        EXPECT_TRUE(closed.get());
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(filter, QString::fromStdString("Texto (*.txt)\0*.txt\0"s));
    }
    EXPECT_FALSE(qtDialogSettingsExist());
}

TEST(NativeFileDialogs, CancelledSaveReturnsNothingAndWritesNothing) {
    const QTemporaryDir folder;
    const QString title = QStringLiteral("Guardar Texto Original como...");
    QString filter = QStringLiteral("Texto (*.txt)|*.txt");
    std::future<bool> closed = closeDialog(title, QString());
    EXPECT_TRUE(cmmDialog::ShowSave(nullptr, filter, title, folder.path(), QStringLiteral(".txt"), 1).isEmpty());
    EXPECT_TRUE(closed.get());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_FALSE(qtDialogSettingsExist());
}

// The dialog completes a typed name with the type's extension before it asks about it: the name
// notas gives notas.txt, which does not exist yet, so Windows asks whether to create it.
TEST(NativeFileDialogs, SaveCompletesTheTypedNameWithTheTypesExtension) {
    const QTemporaryDir folder;
    const QString title = QStringLiteral("Guardar Texto Original como...");
    QString filter = QStringLiteral("Texto (*.txt)|*.txt");
    std::future<bool> closed = closeDialog(title, QStringLiteral("notas"), true);
    const QString chosen = cmmDialog::ShowSave(nullptr, filter, title, folder.path(), QStringLiteral(".txt"), 1);
    EXPECT_TRUE(closed.get());
    EXPECT_EQ(chosen, QDir::toNativeSeparators(folder.filePath(QStringLiteral("notas.txt"))));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());  // writing is the caller's part
}
