#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <csignal>
#include <cstring>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"
#include "unit/textfiles/TextFilesFixture.h"

// What only Linux's files have: FIFOs, sockets, devices, /proc, size limits, links and owners.
using namespace textfiles;

// The tests run as root, whom permission bits do not stop: the failures come from paths that fail
// for everyone.
TEST_F(TextFiles, AFileThatOpensButCannotBeReadGivesItsErrorAndNoText) {
    for (Pane pane : {Pane::Source, Pane::Result}) {
        const LoadResult result = loadPane(pane, QStringLiteral("/proc/self/mem"));
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(result.error->failure, Failure::Read);
        EXPECT_TRUE(result.pane.text.empty());
        EXPECT_EQ(errorMessage(*result.error),
                  QStringLiteral("No se pudo leer el archivo /proc/self/mem: Error de entrada/salida"));
    }
}

TEST_F(TextFiles, AFolderNobodyMayWriteInGivesItsError) { expectSaveFails(QStringLiteral("/proc/velnora-notas.txt")); }

// Only a regular file is read, and the open never waits: a FIFO with no writer or a terminal
// device would hold the window for good, an endless device fill it with junk.
TEST_F(TextFiles, WhatIsNotARegularFileIsRefusedAtOnceWithItsKind) {
    const QString fifo = path(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = path(QStringLiteral("enchufe"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    struct Case { QString path; QString reason; };
    const Case cases[] = {
        {fifo, QStringLiteral("es una tubería con nombre, no un archivo")},
        {socketPath, QStringLiteral("es un socket, no un archivo")},
        {QStringLiteral("/dev/zero"), QStringLiteral("es un dispositivo, no un archivo")},
        {QStringLiteral("/dev/urandom"), QStringLiteral("es un dispositivo, no un archivo")},
        {QStringLiteral("/dev/ptmx"), QStringLiteral("es un dispositivo, no un archivo")},
        {folder.path(), QStringLiteral("es una carpeta, no un archivo")},
    };
    for (const auto& c : cases) {
        const LoadResult result = loadPane(Pane::Result, c.path);
        ASSERT_TRUE(result.error.has_value()) << c.path.toStdString();
        EXPECT_EQ(result.error->failure, Failure::Open);
        EXPECT_EQ(errorMessage(*result.error).toStdString(),
                  QStringLiteral("No se pudo abrir el archivo %1: %2").arg(c.path, c.reason).toStdString());
        EXPECT_TRUE(result.pane.text.empty());
    }
    ::close(listening);
}

TEST_F(TextFiles, ASaveThatFailsMidwayKeepsTheOldFile) {
    const QString target = write("el texto de antes\r\n", QStringLiteral("notas.txt"));
    // Files of this process may not grow past 1000 bytes for the length of the save.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<FileError> error = savePane(target, std::string(PaneLimit, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(errorMessage(*error).startsWith(QStringLiteral("No se pudo guardar el archivo ") + target + ": "));
    EXPECT_EQ(read(target), "el texto de antes\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("notas.txt")});
}

// A save never changes what kind of thing sits at the name, nor who owns it, nor its other names.
TEST_F(TextFiles, SaveKeepsLinksOwnerModeAndOtherNames) {
    const QString target = path(QStringLiteral("destino.txt"));
    const QString link = path(QStringLiteral("enlace.txt"));
    const QString other = path(QStringLiteral("otro-nombre.txt"));
    ASSERT_FALSE(savePane(target, "viejo").has_value());
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);

    ASSERT_FALSE(savePane(link, "nuevo").has_value());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    for (const QString& name : {target, link, other}) EXPECT_EQ(read(name), "nuevo\r\n") << name.toStdString();
    struct stat facts {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &facts), 0);
    EXPECT_EQ(facts.st_nlink, 2u);
    EXPECT_EQ(facts.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(facts.st_uid, 65534u);
        EXPECT_EQ(facts.st_gid, 65534u);
    }
}

// A name of the greatest length a folder takes is saved and replaced like any other, with nothing
// left beside it: the new file needs no longer name of its own.
TEST_F(TextFiles, ANameOfTheGreatestLengthIsSavedAndReplaced) {
    const QString longName = path(QString(255, u'n'));
    ASSERT_FALSE(savePane(longName, "viejo").has_value());
    ASSERT_FALSE(savePane(longName, "un texto nuevo y más largo").has_value());
    EXPECT_EQ(read(longName), "un texto nuevo y m\xC3\xA1s largo\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(TextFiles, SaveRefusesWhatIsNotARegularFile) {
    const QString fifo = path(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case { QString path; QString reason; };
    const Case cases[] = {
        {fifo, QStringLiteral("es una tubería con nombre, no un archivo")},
        {QStringLiteral("/dev/null"), QStringLiteral("es un dispositivo, no un archivo")},
        {folder.path(), QStringLiteral("es una carpeta, no un archivo")},
    };
    for (const auto& c : cases) {
        const std::optional<FileError> error = savePane(c.path, "texto");
        ASSERT_TRUE(error.has_value()) << c.path.toStdString();
        EXPECT_EQ(errorMessage(*error).toStdString(),
                  QStringLiteral("No se pudo guardar el archivo %1: %2").arg(c.path, c.reason).toStdString());
    }
    struct stat facts {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &facts), 0);
    EXPECT_TRUE(S_ISFIFO(facts.st_mode));
}

