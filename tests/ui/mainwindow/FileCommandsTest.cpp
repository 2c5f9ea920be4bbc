// The File menu's commands, driven through their dialogs as a user would.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMetaType>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <csignal>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "cipher/TextCipher.h"
#include "files/InPlaceRewrite.h"
#include "files/WriteAll.h"
#include "support/ModalScript.h"
#include "support/TextHelpers.h"
#include "support/mainwindow/MainWindowFixture.h"
#include "textfiles/TextFiles.h"

namespace {

const QString Yes = QStringLiteral("Sí");

class FileCommandsTest : public MainWindowTest {
protected:
    // The Save dialogs open in the folder that saveFolder names.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        saveFolder = folder.path();
        MainWindowTest::open({.saveFolderFacts = [this] { return textfiles::SaveFolderFacts{saveFolder, true, saveFolder}; },
                              .keepingFolders = [this] { return keepingFolders(); }});
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    // Writes `bytes` to the file `name` in the test's folder, in place of what it held, and gives its path.
    QString fileWith(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    }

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

    std::vector<std::string> keepingFolders() const { return {keep.path().toStdString()}; }

    QTemporaryDir folder;
    QTemporaryDir keep;  // where saves in place keep the old text

    QString saveFolder;
    QString seenTitle, seenFolder, seenName;
    QStringList seenTypes;
};

}  // namespace

TEST_F(FileCommandsTest, SaveWritesThePaneAndCrLfUnderTheTypedName) {
    pane("txtOrigen")->setText("a\r\nb");
    saveAs(item("mnuGuardaOriginal"), QStringLiteral("notas"));
    EXPECT_EQ(seenTitle, QStringLiteral("Guardar Texto Original como..."));
    EXPECT_EQ(seenTypes, QStringList{QStringLiteral("Texto (*.txt)")});
    EXPECT_EQ(seenFolder, folder.path());
    EXPECT_EQ(seenName, QStringLiteral(".txt"));
    EXPECT_EQ(contents(path(QStringLiteral("notas.txt"))), QByteArray("a\r\nb\r\n"));

    open(item("mnuAbrirOriginal"), path(QStringLiteral("notas.txt")));
    EXPECT_EQ(seenTitle, QStringLiteral("Abrir Texto Original"));
    EXPECT_EQ(pane("txtOrigen")->text(), "a\r\nb");  // no line break added by the round trip
}

TEST_F(FileCommandsTest, EncryptedTextSurvivesSaveAndLoadByteForByte) {
    std::string plain = allCodes() + "¶±»\r\n";  // encrypt to CR, LF and NUL
    pane("txtOrigen")->setText(plain);
    button("cmdEncriptar")->click();
    saveAs(item("mnuGuardarEncriptado"), QStringLiteral("secreto"));
    EXPECT_EQ(seenTitle, QStringLiteral("Guardar Texto Encriptado como..."));

    button("cmdLimpiar")->click();
    open(item("mnuAbrirResultado"), path(QStringLiteral("secreto.txt")));
    EXPECT_EQ(seenTitle, QStringLiteral("Abrir Texto Original"));  // both open commands show it
    EXPECT_EQ(pane("txtResultado")->text(), cipher::encryptText(plain));
    button("cmdDesencriptar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), plain);
}

TEST_F(FileCommandsTest, CancelChangesNothing) {
    pane("txtOrigen")->setText("se queda");
    for (QAction* item : {item("mnuAbrirOriginal"), item("mnuGuardaOriginal")}) {
        ModalScript script;
        script.onFileDialog([](QFileDialog& dialog) { ModalScript::pressCancel(dialog); });
        item->trigger();
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(pane("txtOrigen")->text(), "se queda");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The box says how many characters were loaded: one fewer where the 7,000th would split a line break.
TEST_F(FileCommandsTest, OverlongFileFillsThePaneAndSaysSo) {
    struct Case { const char* item; QByteArray file; std::size_t loaded; const char* count; };
    const Case cases[] = {
        {"mnuAbrirResultado", QByteArray(9000, 'x'), 7000, "7,000"},
        {"mnuAbrirOriginal", QByteArray(6999, 'x') + "\r\nmás", 6999, "6,999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        BoxSeen box;
        open(item(c.item), fileWith(QStringLiteral("largo.txt"), c.file), &box);
        EXPECT_EQ(box.title, QStringLiteral("Máximo Permitido"));
        EXPECT_EQ(box.text, QStringLiteral("El archivo tiene más de 7,000 caracteres y solo se cargaron los primeros %1.")
                                .arg(QLatin1String(c.count)));
    }
    EXPECT_EQ(pane("txtResultado")->text(), std::string(7000, 'x'));
    EXPECT_EQ(pane("txtOrigen")->text(), std::string(6999, 'x'));
}

// The file system changes between the dialog and the file command: the failure is told with the
// system's reason, and the pane keeps its text.
TEST_F(FileCommandsTest, FileSystemFailuresAreToldAndThePaneKeepsItsText) {
    const QString gone = path(QStringLiteral("borrado.txt"));
    const QString taken = path(QStringLiteral("notas.txt"));
    QFile(gone).open(QIODevice::WriteOnly);
    struct Case {
        QAction* item;
        QString typed;
        std::function<void()> breakIt;  // after the dialog closes
        QStringList answersFirst;       // to the dialog's own questions
        QString messageStart;
    };
    const Case cases[] = {
        {item("mnuAbrirOriginal"), gone, [&] { QFile::remove(gone); }, {},
         QStringLiteral("No se pudo abrir el archivo ") + gone + QStringLiteral(": ")},
        {item("mnuGuardaOriginal"), QStringLiteral("notas"), [&] { QDir().mkdir(taken); }, {Yes},
         QStringLiteral("No se pudo guardar el archivo ") + taken + QStringLiteral(": ")},
    };
    for (const auto& c : cases) {
        pane("txtOrigen")->setText("mi texto");
        ModalScript script;
        BoxSeen failure;
        script.onFileDialog([&](QFileDialog& dialog) {
            QObject::connect(&dialog, &QDialog::finished, c.breakIt);
            ModalScript::typeName(dialog, c.typed);
            ModalScript::pressAccept(dialog);
        });
        for (const QString& answer : c.answersFirst) script.answerBox(answer);
        script.answerBox(QStringLiteral("Aceptar"), &failure);
        c.item->trigger();
        EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
        EXPECT_EQ(failure.title, QStringLiteral("Error!"));
        EXPECT_TRUE(failure.text.startsWith(c.messageStart)) << failure.text.toStdString();
        EXPECT_EQ(pane("txtOrigen")->text(), "mi texto");
    }
}

namespace {

// Drops `data` on the middle of a pane, as a drag from another program ends.
void dropOn(controls::TextBox* pane, QMimeData* data) {
    const QPointF middle = QRectF(pane->viewport()->rect()).center();
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane->viewport(), &enter);
    QDropEvent drop(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane->viewport(), &drop);
    // The load comes after the drop has been answered, from the event queue.
    QCoreApplication::processEvents();
}

QMimeData* fileDrag(const QString& file) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file)});
    data->setText(file);  // file managers offer the address as text too
    return data;
}

}  // namespace

// A file dropped from a file manager loads with the rules of the pane it lands on, as that pane's
// Open command would; dropped text is still typed in.
TEST_F(FileCommandsTest, ADroppedFileLoadsWithThePanesRules) {
    const QString notes = fileWith(QStringLiteral("notas.txt"), "uno\ndos\r\n");
    struct Case { const char* pane; std::string text; };
    const Case cases[] = {{"txtOrigen", "uno\r\ndos"}, {"txtResultado", "uno\ndos"}};
    for (const Case& c : cases) {
        pane(c.pane)->setText("antes");
        std::unique_ptr<QMimeData> data(fileDrag(notes));
        dropOn(pane(c.pane), data.get());
        EXPECT_EQ(pane(c.pane)->text(), c.text) << c.pane;
    }

    pane("txtOrigen")->setText("");
    QMimeData text;
    text.setText(QStringLiteral("texto suelto"));
    dropOn(pane("txtOrigen"), &text);
    EXPECT_EQ(pane("txtOrigen")->text(), "texto suelto");

    pane("txtResultado")->setText("se queda");
    {
        ModalScript script;
        BoxSeen failure;
        script.answerBox(QStringLiteral("Aceptar"), &failure);
        std::unique_ptr<QMimeData> gone(fileDrag(path(QStringLiteral("no-existe.txt"))));
        dropOn(pane("txtResultado"), gone.get());
        EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
        EXPECT_EQ(failure.title, QStringLiteral("Error!"));
        EXPECT_TRUE(failure.text.startsWith(QStringLiteral("No se pudo abrir el archivo ") +
                                            gone->urls().front().toLocalFile()))
            << failure.text.toStdString();
    }
    EXPECT_EQ(pane("txtResultado")->text(), "se queda");

    // A name with a NUL in it names no file: "notas.txt%00.otra" must not open notas.txt.
    BoxSeen refused;
    ModalScript refusal;
    refusal.answerBox(QStringLiteral("Aceptar"), &refused);
    QMimeData withNul;
    withNul.setData(QStringLiteral("text/uri-list"), QUrl::fromLocalFile(notes).toEncoded() + "%00.otra\r\n");
    dropOn(pane("txtResultado"), &withNul);
    EXPECT_TRUE(refusal.finished()) << refusal.unexpected().join(u'|').toStdString();
    EXPECT_EQ(refused.text, QStringLiteral("No se pudo abrir el archivo ") + notes +
                                QStringLiteral("\u2400.otra: el nombre contiene un carácter nulo, que ningún archivo "
                                               "puede tener"));
    EXPECT_EQ(pane("txtResultado")->text(), "se queda");

    // A name that is not UTF-8 (Latin-1 "café.txt") opens by its bytes.
    const QByteArray latin = QFile::encodeName(path(QStringLiteral("caf"))) + "\xe9.txt";
    const int descriptor = ::open(latin.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::write(descriptor, "caf\xe9", 4), 4);
    ::close(descriptor);
    QMimeData latinDrag;
    latinDrag.setData(QStringLiteral("text/uri-list"), "file://" + latin.toPercentEncoding("/") + "\r\n");
    dropOn(pane("txtOrigen"), &latinDrag);
    EXPECT_EQ(pane("txtOrigen")->text(), "caf\xe9");
}

namespace {

// What another program offers in a drag: the kinds are known at once, each one's bytes only when
// asked for, and every such request is counted.
class OfferedDrag : public QMimeData {
public:
    explicit OfferedDrag(QList<std::pair<QString, QByteArray>> offered) : offered_(std::move(offered)) {}
    QStringList formats() const override {
        QStringList kinds;
        for (const auto& [kind, bytes] : offered_) kinds << kind;
        return kinds;
    }
    bool hasFormat(const QString& kind) const override { return formats().contains(kind); }
    mutable int fetched = 0;

protected:
    // As a platform's drop data answers: addresses as a list of URLs when a list is asked for.
    QVariant retrieveData(const QString& kind, QMetaType type) const override {
        ++fetched;
        for (const auto& [offeredKind, bytes] : offered_) {
            if (offeredKind != kind) continue;
            if (kind != QStringLiteral("text/uri-list") || type.id() != QMetaType::QVariantList) return bytes;
            QVariantList addresses;
            for (const QByteArray& line : bytes.split('\n'))
                if (!line.trimmed().isEmpty()) addresses.append(QUrl::fromEncoded(line.trimmed()));
            return addresses;
        }
        return {};
    }

private:
    QList<std::pair<QString, QByteArray>> offered_;
};

}  // namespace

// A drag over a pane is judged by the kinds of data it offers: its moves fetch nothing, whatever it
// carries; the drop fetches what it needs.
TEST_F(FileCommandsTest, DragMovesFetchNothingAndTheDropFetches) {
    const QString notes = fileWith(QStringLiteral("notas.txt"), "uno");
    struct Case {
        const char* what;
        QList<std::pair<QString, QByteArray>> offered;
        std::string dropped;  // what the pane holds after the drop
    };
    const Case cases[] = {
        {"text only", {{QStringLiteral("text/plain"), "suelto"}}, "suelto"},
        {"a file", {{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(notes).toEncoded() + "\r\n"}}, "uno"},
    };
    controls::TextBox* source = pane("txtOrigen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->setText("");
        OfferedDrag data(c.offered);
        const QPoint middle = source->viewport()->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(source->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        for (int step = 0; step < 5; ++step) {
            QDragMoveEvent move(middle + QPoint(step, 0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(source->viewport(), &move);
            EXPECT_TRUE(move.isAccepted());
        }
        EXPECT_EQ(data.fetched, 0);
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(source->viewport(), &drop);
        QCoreApplication::processEvents();
        EXPECT_GT(data.fetched, 0);
        EXPECT_EQ(source->text(), c.dropped);
    }
}

namespace {

// Rewrites `file` in place in a child process that is killed once the new bytes are written and
// before the file is cut to their length: the file holds neither text whole.
void rewriteKilledHalfway(const QString& file, const std::string& bytes, const std::vector<std::string>& folders) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        files::InPlaceRewrite rewrite;
        const files::Keeping keeping{folders, [](files::RewriteStep done) {
                                         if (done == files::RewriteStep::NewBytesWritten) ::raise(SIGKILL);
                                     }};
        if (!rewrite.open(QFile::encodeName(file).toStdString(), keeping) && files::writeAll(rewrite.newText(), bytes))
            rewrite.finish();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

}  // namespace

// A save in place that a kill cut short is told of when the window starts; the question's default
// changes nothing. Yes puts the old text back and keeps what the file held; No keeps the old text
// and the one that was being saved, each in a file of its own; either box says where.
TEST_F(FileCommandsTest, ASaveCutShortIsToldAndItsOldTextPutBackOrKept) {
    const QString notes = path(QStringLiteral("notas.txt"));
    const QByteArray half = QByteArray("nuevo\r\n") + QByteArray(6993, 'O');
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore);
        fileWith(QStringLiteral("notas.txt"), QByteArray(7000, 'O'));
        rewriteKilledHalfway(notes, "nuevo\r\n", keepingFolders());

        ModalScript script;
        BoxSeen question, told;
        script.answerBox(restore ? Yes : QStringLiteral("No"), &question);
        script.answerBox(QStringLiteral("Aceptar"), &told);
        window->reportInterruptedSaves();
        EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
        EXPECT_EQ(question.title, QStringLiteral("Guardado interrumpido"));
        EXPECT_EQ(question.text, QStringLiteral("Velnora se cerró mientras guardaba el archivo %1, que puede haber "
                                                "quedado incompleto. Su texto anterior se guardó aparte.\n¿Desea "
                                                "devolverle al archivo su texto anterior? Lo que tiene ahora se "
                                                "guardará aparte.")
                                     .arg(notes));
        EXPECT_EQ(question.defaultButton, QStringLiteral("No"));
        EXPECT_EQ(told.title, QStringLiteral("Guardado interrumpido"));
        QDir kept(keep.path());
        const auto keptFile = [&](const QString& start) {
            const QStringList names = kept.entryList({start + QStringLiteral("*.txt")}, QDir::Files);
            return names.size() == 1 ? kept.filePath(names.front()) : QString();
        };
        EXPECT_EQ(kept.entryList(QDir::Files).size(), 2);
        EXPECT_EQ(contents(keptFile(QStringLiteral("texto-nuevo-"))), "nuevo\r\n");
        if (restore) {
            EXPECT_EQ(contents(notes), QByteArray(7000, 'O'));
            EXPECT_EQ(contents(keptFile(QStringLiteral("texto-reemplazado-"))), half);
            EXPECT_EQ(told.text, QStringLiteral("Se devolvió al archivo %1 su texto anterior. Lo que tenía queda en "
                                                "%2, y el texto que se estaba guardando, en %3.")
                                     .arg(notes, keptFile(QStringLiteral("texto-reemplazado-")),
                                          keptFile(QStringLiteral("texto-nuevo-"))));
        } else {
            EXPECT_EQ(contents(notes), half);
            EXPECT_EQ(contents(keptFile(QStringLiteral("texto-anterior-"))), QByteArray(7000, 'O'));
            EXPECT_EQ(told.text, QStringLiteral("El texto anterior del archivo %1 queda en %2, y el que se estaba "
                                                "guardando, en %3.")
                                     .arg(notes, keptFile(QStringLiteral("texto-anterior-")),
                                          keptFile(QStringLiteral("texto-nuevo-"))));
        }
        for (const QString& name : kept.entryList(QDir::Files)) kept.remove(name);
    }
    ModalScript nothingMore;
    window->reportInterruptedSaves();
    EXPECT_TRUE(nothingMore.finished()) << "told once";
}

// A file that changed after the save was cut short holds later work: the question says when it
// changed, and the default keeps it.
TEST_F(FileCommandsTest, AFileChangedSinceASaveCutShortIsToldWithItsTime) {
    const QString notes = fileWith(QStringLiteral("notas.txt"), "el texto de antes\r\n");
    rewriteKilledHalfway(notes, "nuevo\r\n", keepingFolders());
    fileWith(QStringLiteral("notas.txt"), "trabajo de después");
    const QDateTime changed(QDate(2026, 12, 1), QTime(9, 5));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    ModalScript script;
    BoxSeen question;
    script.answerBox(QStringLiteral("No"), &question).answerBox(QStringLiteral("Aceptar"));
    window->reportInterruptedSaves();
    EXPECT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
    EXPECT_EQ(question.text,
              QStringLiteral("Velnora se cerró mientras guardaba el archivo %1. Después, el 01/12/2026 a las 09:05, el "
                             "archivo cambió: no tiene ni su texto anterior ni el que se estaba guardando. Su texto "
                             "anterior se guardó aparte.\n¿Desea devolverle al archivo su texto anterior? Lo que tiene "
                             "ahora se guardará aparte.")
                  .arg(notes));
    EXPECT_EQ(question.defaultButton, QStringLiteral("No"));
    EXPECT_EQ(contents(notes), "trabajo de después");
}
