// The one way the program writes a file, on Windows: a new file beside the old one takes its name
// once whole; what is refused stays as it was; nothing is left beside it and nothing found there
// is touched.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

#include "files/FileReplacement.h"
#include "files/WriteAll.h"
#include "files/windows/WideNames.h"
#include "support/files/WindowsFileFixture.h"

namespace {

// CR LF, a lone LF, a 0 byte and the upper half of the code page: all must arrive as they are.
std::string awkwardBytes() {
    std::string bytes = "Línea\r\nsola\n";
    bytes += '\0';
    for (int code = 0x80; code <= 0xFF; ++code) bytes += static_cast<char>(code);
    return bytes + "\r\n";
}

std::optional<std::string> save(const std::string& name, const std::string& bytes) {
    return files::replaceFile(name, bytes, files::Keeping{});
}

void makeReadOnly(const std::string& name) {
    ::SetFileAttributesW(files::toWide(name).c_str(), FILE_ATTRIBUTE_READONLY);
}

}  // namespace

TEST(FileReplacement, ANewOrOldFileGetsEveryByteAndNothingIsLeftBeside) {
    TemporaryFolder folder;
    const std::string old = folder / "viejo.txt", accented = folder / "añadido ñandú.txt";
    writeFile(old, "el texto de antes, más largo que el nuevo");
    for (const std::string& name : {old, accented}) {
        ASSERT_EQ(save(name, awkwardBytes()), std::nullopt) << name;
        EXPECT_EQ(readFile(name), awkwardBytes()) << name;
    }
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"añadido ñandú.txt", "viejo.txt"}));
    // The new file is not left hidden as it was while it was written.
    EXPECT_EQ(::GetFileAttributesW(files::toWide(old).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST(FileReplacement, AnUncommittedSaveLeavesEverythingAsItWas) {
    TemporaryFolder folder;
    const std::string old = folder / "a.txt", fresh = folder / "b.txt";
    writeFile(old, "antes");
    for (const std::string& name : {old, fresh}) {
        files::FileReplacement file(name, {}, {});
        ASSERT_EQ(file.open(), std::nullopt);
        ASSERT_TRUE(files::writeAll(file.descriptor(), "a medias"));
        // Meanwhile the new file sits beside it under a hidden name of its own.
        EXPECT_EQ(folder.names().size(), 2u);
    }
    // Closed uncommitted, the system removed it: no name was ever used to remove it.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(readFile(old), "antes");
}

TEST(FileReplacement, FilesNamedLikeTemporariesAreNeverTouched) {
    TemporaryFolder folder;
    const std::string lookalike = folder / ".velnora-abc123.tmp";
    writeFile(lookalike, "de otro");
    ASSERT_EQ(save(folder / "a.txt", "nuevo"), std::nullopt);
    EXPECT_EQ(readFile(lookalike), "de otro");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{".velnora-abc123.tmp", "a.txt"}));
}

TEST(FileReplacement, WhatMustNotBeReplacedIsRefusedWithItsReasonAndStaysAsItWas) {
    TemporaryFolder folder;
    const std::string readOnly = folder / "solo lectura.txt", subfolder = folder / "carpeta";
    writeFile(readOnly, "protegido");
    makeReadOnly(readOnly);
    std::filesystem::create_directory(pathOf(subfolder));
    struct Case { std::string name; const char* reason; };
    const Case cases[] = {
        {readOnly, "Permiso denegado"},
        {subfolder, "es una carpeta, no un archivo"},
        {folder / "no existe\\a.txt", "No existe la carpeta de la ruta"},
        {"NUL", "es un dispositivo, no un archivo"},
    };
    for (const Case& c : cases) EXPECT_EQ(save(c.name, "nuevo"), c.reason) << c.name;
    EXPECT_EQ(readFile(readOnly), "protegido");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"carpeta", "solo lectura.txt"}));
}

TEST(FileReplacement, ADeviceIsWrittenAsItIsWhereTheCallerAllowsIt) {
    files::FileReplacement device("NUL", {}, {.writeDevices = true});
    ASSERT_EQ(device.open(), std::nullopt);
    EXPECT_TRUE(files::writeAll(device.descriptor(), "para nadie"));
    EXPECT_EQ(device.commit(), std::nullopt);
}
