#pragma once
// The files of the text-file tests: a folder of the test's own, files written and read in it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <string>

#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"

namespace textfiles {

// Long texts compared without printing them whole.
inline testing::AssertionResult sameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(differ.first - actual.begin());
    return testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                       << " were expected; they differ from byte " << at << ": "
                                       << testing::PrintToString(actual.substr(at, 8)) << " against "
                                       << testing::PrintToString(expected.substr(at, 8));
}

class TextFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    QString write(const std::string& bytes, const QString& name = QStringLiteral("archivo.txt")) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    static std::string read(const QString& filePath) {
        QFile file(filePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << filePath.toStdString();
        return file.readAll().toStdString();
    }

    static PaneText load(Pane pane, const QString& filePath) {
        LoadResult result = loadPane(pane, filePath);
        EXPECT_FALSE(result.error.has_value()) << errorMessage(*result.error).toStdString();
        return result.pane;
    }

    // A save in place keeps a copy of the old text in this user's state folder: here, one of the
    // test's own.
    void SetUp() override { qputenv("XDG_STATE_HOME", state.path().toUtf8()); }
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }

    // A save of `target` that fails, with a message that names it and gives a reason.
    static void expectSaveFails(const QString& target) {
        const std::optional<FileError> error = savePane(target, "texto");
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->failure, Failure::Save);
        const QString message = errorMessage(*error);
        const QString start = QStringLiteral("No se pudo guardar el archivo %1: ").arg(QDir::toNativeSeparators(target));
        EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
        EXPECT_GT(message.size(), start.size());
    }

    QTemporaryDir folder;
    QTemporaryDir state;
};

}  // namespace textfiles

