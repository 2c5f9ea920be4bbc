#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>
#include <future>
#include <string>
#include <windows.h>

#include "dialogs/cmmDialog.h"
#include "support/windows/SystemDialogs.h"

// Windows' own Open and Save dialogs, shown for real and closed the way a user would.
using namespace std::string_literals;

namespace {

const QString Title = QStringLiteral("Abrir Texto Original");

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
