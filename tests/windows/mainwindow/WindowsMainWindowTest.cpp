// The main window on Windows' own platform, as a user works with it: a text is typed in, Encriptar
// is clicked, and the result is saved through Windows' own Save dialog. The file must hold the very
// bytes that the Linux program writes for the same text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <string>

#include "support/mainwindow/MainWindowFixture.h"
#include "support/windows/SystemDialogs.h"
#include "textfiles/TextFiles.h"

using namespace std::string_literals;

namespace {

// A text in Windows-1252 with accents, the euro sign, DEL, ÿ and a line break.
const std::string Typed = "Hola, a\xf1o 2026\r\n\xd1" "and\xfa \x80 ~\x7f\xff"s;
// What the Linux program writes for it (`velnora -e`, and the Linux window's save): the encrypted
// text and the closing CR LF.
const std::string LinuxFile =
    "\xee\xd9\xc2\xd5\x97\x9b\xd5J\xd9\x9b\x89\x8b\x89\x8d\xb6\xb1j\xd5\xda\xca" "A\x9b;\x9b\xc5\xc4" "D\r\n"s;

class WindowsMainWindow : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        open({.saveFolderFacts = [this] { return textfiles::SaveFolderFacts{folder.path(), true, folder.path()}; }});
    }
    QTemporaryDir folder;
};

}  // namespace

TEST_F(WindowsMainWindow, EncryptsAndSavesTheLinuxProgramsBytesThroughWindowsOwnDialog) {
    pane("txtOrigen")->setText(Typed);
    QTest::mouseClick(button("cmdEncriptar"), Qt::LeftButton);
    ASSERT_FALSE(pane("txtResultado")->text().empty());

    const QString saved = QDir::toNativeSeparators(folder.filePath(QStringLiteral("cifrado.txt")));
    std::future<bool> closed = closeDialog(QStringLiteral("Guardar Texto Encriptado como..."),
                                           QDir::toNativeSeparators(folder.filePath(QStringLiteral("cifrado"))), true);
    item("mnuGuardarEncriptado")->trigger();
    EXPECT_TRUE(closed.get());
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), LinuxFile);
}
