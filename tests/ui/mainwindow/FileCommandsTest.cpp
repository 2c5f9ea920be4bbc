// The File menu's commands, driven through their dialogs as a user would.

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "cipher/TextCipher.h"
#include "support/ModalScript.h"
#include "support/TextHelpers.h"
#include "ui/mainwindow/MainWindowFixture.h"

namespace {

const QString Yes = QStringLiteral("Sí");

class FileCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        useSaveFolder(folder.path());
    }
    void useSaveFolder(const QString& path) {
        window->setSaveFolderFacts([path] { return textfiles::SaveFolderFacts{path, true, path}; });
    }
    QString path(const QString& name) const { return folder.filePath(name); }

    // Saves through the menu item, typing `name` and answering Yes to every question.
    void saveAs(QAction* item, const QString& name, int questions = 1) {
        ModalScript script;
        script.onFileDialog([&](QFileDialog& dialog) {
            seenTitle = dialog.windowTitle();
            seenTypes = dialog.nameFilters();
            seenFolder = dialog.directory().absolutePath();
            seenName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            ModalScript::typeName(dialog, name);
            ModalScript::pressAccept(dialog);
        });
        for (int i = 0; i < questions; ++i) script.answerBox(Yes);
        item->trigger();
        EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
    }

    // Opens `file` through the menu item; `box` records the message that follows, if any.
    void open(QAction* item, const QString& file, BoxSeen* box = nullptr) {
        ModalScript script;
        script.onFileDialog([&](QFileDialog& dialog) {
            seenTitle = dialog.windowTitle();
            ModalScript::typeName(dialog, file);
            ModalScript::pressAccept(dialog);
        });
        if (box) script.answerBox(QStringLiteral("Aceptar"), box);
        item->trigger();
        EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
    }

    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString seenTitle, seenFolder, seenName;
    QStringList seenTypes;
};

}  // namespace

TEST_F(FileCommandsTest, SaveWritesThePaneAndCrLfUnderTheTypedName) {
    window->txtOrigen->setText("a\r\nb");
    saveAs(window->mnuGuardaOriginal, QStringLiteral("notas"));
    EXPECT_EQ(seenTitle, QStringLiteral("Guardar Texto Original como..."));
    EXPECT_EQ(seenTypes, QStringList{QStringLiteral("Texto (*.txt)")});
    EXPECT_EQ(seenFolder, folder.path());
    EXPECT_EQ(seenName, QStringLiteral(".txt"));
    EXPECT_EQ(contents(path(QStringLiteral("notas.txt"))), QByteArray("a\r\nb\r\n"));

    open(window->mnuAbrirOriginal, path(QStringLiteral("notas.txt")));
    EXPECT_EQ(seenTitle, QStringLiteral("Abrir Texto Original"));
    EXPECT_EQ(window->txtOrigen->text(), "a\r\nb");  // no line break added by the round trip
}

TEST_F(FileCommandsTest, EncryptedTextSurvivesSaveAndLoadByteForByte) {
    std::string plain = allCodes() + "¶±»\r\n";  // encrypt to CR, LF and NUL
    window->txtOrigen->setText(plain);
    window->cmdEncriptar->click();
    saveAs(window->mnuGuardarEncriptado, QStringLiteral("secreto"));
    EXPECT_EQ(seenTitle, QStringLiteral("Guardar Texto Encriptado como..."));

    window->cmdLimpiar->click();
    open(window->mnuAbrirResultado, path(QStringLiteral("secreto.txt")));
    EXPECT_EQ(seenTitle, QStringLiteral("Abrir Texto Original"));  // both open commands show it
    EXPECT_EQ(window->txtResultado->text(), cipher::encryptText(plain));
    window->cmdDesencriptar->click();
    EXPECT_EQ(window->txtOrigen->text(), plain);
}

TEST_F(FileCommandsTest, CancelChangesNothing) {
    window->txtOrigen->setText("se queda");
    for (QAction* item : {window->mnuAbrirOriginal, window->mnuGuardaOriginal}) {
        ModalScript script;
        script.onFileDialog([](QFileDialog& dialog) { ModalScript::pressCancel(dialog); });
        item->trigger();
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(window->txtOrigen->text(), "se queda");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(FileCommandsTest, OverlongFileFillsThePaneAndSaysSo) {
    QFile big(path(QStringLiteral("largo.txt")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(9000, 'x'));
    big.close();
    BoxSeen box;
    open(window->mnuAbrirResultado, big.fileName(), &box);
    EXPECT_EQ(window->txtResultado->text(), std::string(7000, 'x'));
    EXPECT_EQ(box.title, QStringLiteral("Máximo Permitido"));
    EXPECT_EQ(box.text, QStringLiteral("El archivo tiene más de 7,000 caracteres y solo se cargaron los primeros 7,000."));
}

TEST_F(FileCommandsTest, FileGoneBeforeLoadingIsToldAndThePaneKeepsItsText) {
    window->txtOrigen->setText("mi texto");
    const QString gone = path(QStringLiteral("borrado.txt"));
    QFile(gone).open(QIODevice::WriteOnly);
    ModalScript script;
    BoxSeen failure;
    script.onFileDialog([&](QFileDialog& dialog) {
        QObject::connect(&dialog, &QDialog::finished, [&] { QFile::remove(gone); });
        ModalScript::typeName(dialog, gone);
        ModalScript::pressAccept(dialog);
    });
    script.answerBox(QStringLiteral("Aceptar"), &failure);
    window->mnuAbrirOriginal->trigger();
    EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
    EXPECT_EQ(failure.title, QStringLiteral("Error!"));
    EXPECT_TRUE(failure.text.startsWith(QStringLiteral("No se pudo abrir el archivo ") + gone + QStringLiteral(": ")))
        << failure.text.toStdString();
    EXPECT_EQ(window->txtOrigen->text(), "mi texto");
}

TEST_F(FileCommandsTest, SaveThatCannotBeWrittenIsTold) {
    window->txtOrigen->setText("mi texto");
    const QString taken = path(QStringLiteral("notas.txt"));  // a folder takes the name meanwhile
    ModalScript script;
    BoxSeen failure;
    script.onFileDialog([&](QFileDialog& dialog) {
        QObject::connect(&dialog, &QDialog::finished, [&] { QDir().mkdir(taken); });
        ModalScript::typeName(dialog, QStringLiteral("notas"));
        ModalScript::pressAccept(dialog);
    });
    script.answerBox(Yes).answerBox(QStringLiteral("Aceptar"), &failure);
    window->mnuGuardaOriginal->trigger();
    EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
    EXPECT_EQ(failure.title, QStringLiteral("Error!"));
    EXPECT_TRUE(failure.text.startsWith(QStringLiteral("No se pudo guardar el archivo ") + taken + QStringLiteral(": ")))
        << failure.text.toStdString();
    EXPECT_EQ(window->txtOrigen->text(), "mi texto");
}
