#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <string>
#include <windows.h>

#include "support/TextHelpers.h"
#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"
#include "textfiles/WindowsFolders.h"
#include "unit/textfiles/TextFilesFixture.h"

// What only Windows' files have: names in UTF-16, devices and pipes by name, its own folders.
using namespace textfiles;

// A name beyond Windows-1252 reaches the system whole (not through the ANSI code page), and the
// file's bytes are the pane's Windows-1252 bytes, exactly as Linux writes and reads them.
TEST_F(TextFiles, ANameInAnyScriptSavesAndLoadsTheSameBytesAsOnLinux) {
    const QString name = path(QStringLiteral("canción ñ € Ωμέγα 日本.txt"));
    const std::string text = "Canci\xF3n\r\n\x80 " + allCodes();
    ASSERT_FALSE(savePane(name, text).has_value());
    EXPECT_TRUE(QFileInfo::exists(name));
    EXPECT_TRUE(sameText(read(name), text + "\r\n"));
    EXPECT_TRUE(sameText(load(Pane::Result, name).text, text));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(name).fileName()});
}

// Only a file on a disk is read, and the open never waits: a device or a pipe would hold the window.
TEST_F(TextFiles, WhatIsNotAFileOnADiskIsRefusedAtOnceWithItsKind) {
    const QString pipe = QStringLiteral("\\\\.\\pipe\\velnora-prueba-%1").arg(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeW(reinterpret_cast<const wchar_t*>(pipe.utf16()), PIPE_ACCESS_DUPLEX,
                                             PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    struct Case { QString path; QString reason; };
    const Case cases[] = {
        {pipe, QStringLiteral("es una tubería con nombre, no un archivo")},
        {QStringLiteral("NUL"), QStringLiteral("es un dispositivo, no un archivo")},
        {folder.path(), QStringLiteral("es una carpeta, no un archivo")},
    };
    for (const auto& c : cases) {
        const LoadResult result = loadPane(Pane::Source, c.path);
        ASSERT_TRUE(result.error.has_value()) << c.path.toStdString();
        EXPECT_EQ(errorMessage(*result.error),
                  QStringLiteral("No se pudo abrir el archivo %1: %2").arg(QDir::toNativeSeparators(c.path), c.reason));
        EXPECT_TRUE(result.pane.text.empty());
    }
    ::CloseHandle(server);
    expectSaveFails(QStringLiteral("NUL"));
}

TEST(SaveFolder, ProgramsBelowProgramFilesOrWindowsAreInstalled) {
    const QStringList systemFolders = {QStringLiteral("C:\\Program Files"), QStringLiteral("C:\\Program Files (x86)"),
                                       QStringLiteral("C:\\Windows"), QString()};
    struct Case { const char* folder; bool installed; };
    const Case cases[] = {
        {"C:\\Program Files\\Velnora", true},   {"c:/program files/velnora/", true},
        {"C:\\Program Files (x86)", true},      {"C:\\WINDOWS\\System32", true},
        {"C:\\Program Files Extra\\Velnora", false}, {"C:\\Users\\ana\\velnora", false},
        {"D:\\Velnora", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWindowsProgramFolder(QString::fromUtf8(c.folder), systemFolders), c.installed) << c.folder;
}

// Wine names the folders as Windows does; the test program itself is not installed.
TEST(SaveFolder, TheSystemNamesTheDocumentsAndProgramFolders) {
    EXPECT_TRUE(QFileInfo(documentsFolder()).isDir()) << documentsFolder().toStdString();
    const QStringList programFolders = windowsProgramFolders();
    ASSERT_EQ(programFolders.size(), 3);
    for (const QString& folder : programFolders) EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_FALSE(isWindowsProgramFolder(QDir::currentPath(), programFolders));
}
