/*
 * Tests cmmDialog::ShowOpen and ShowSave. They take a filter of "description|pattern" parts and
 * rewrite it in place to a NUL-separated form, show Qt's widget file dialog, and return the chosen
 * path, or an empty string on cancel. Each test queues handlers on a ModalScript: onFileDialog
 * handlers act on file dialogs as they open and answerBox handlers answer message boxes, and the
 * tests rely on them being used in the order queued. look reads what a dialog showed before a
 * handler types into it. Files are made in a fresh temporary folder for each test; the last tests
 * check SpanishDetails and the name field's paste through a FakeClipboardReader.
 */
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QChar>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileDevice>
#include <QFileInfo>
#include <QHeaderView>
#include <QIODevice>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QTreeView>
#include <cstddef>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <vector>

#include "dialogs/FileDialog.h"
#include "dialogs/SpanishDetails.h"
#include "dialogs/cmmDialog.h"
#include "support/FakeClipboardReader.h"
#include "support/KeyInput.h"
#include "support/ModalScript.h"

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using cmmDialog::ShowOpen;
using cmmDialog::ShowSave;

namespace {

// The form callers pass: description and pattern separated by '|'.
const QString TextFilter = QStringLiteral("Texto (*.txt)|*.txt");
// The form both calls leave the filter in, with each part followed by a NUL.
const QString TextFilterDialogForm = QStringLiteral("Texto (*.txt)") + QChar(0) + QStringLiteral("*.txt") + QChar(0);
const QString SaveTitle = QStringLiteral("Guardar Texto Original como...");
const QString OpenTitle = QStringLiteral("Abrir Texto Original");
// Button captions; answerBox presses the button with the caption it is given.
const QString Yes = QStringLiteral("Sí");
const QString No = QStringLiteral("No");

// What the dialog showed when it opened.
struct DialogSeen {
    QString title;
    QStringList types;
    QString selectedType;
    // Absolute path, so it can be compared with the temporary folder's path.
    QString folder;
    // The name field's text at that moment.
    QString name;
};

// fileNameEdit is the object name of the name field in Qt's widget file dialog.
DialogSeen look(QFileDialog& dialog) {
    return {dialog.windowTitle(), dialog.nameFilters(), dialog.selectedNameFilter(),
            dialog.directory().absolutePath(),
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()};
}

class FileDialogs : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    // Makes an empty file. A failed open ends only this helper, so the calling test goes on and
    // fails at its own checks.
    void create(const QString& name) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Saves with the text filter, the given default name and filter index 1, which selects the
    // first type.
    QString save(const QString& defaultName = QStringLiteral(".txt")) {
        QString filter = TextFilter;
        return ShowSave(nullptr, filter, SaveTitle, folder.path(), defaultName, 1);
    }

    // A fresh folder for each test, removed with its contents when the test ends.
    QTemporaryDir folder;
};

}  // namespace

TEST_F(FileDialogs, SaveShowsItsArgumentsAndCompletesTheTypedName) {
    ModalScript script;
    DialogSeen seen;
    BoxSeen question;
    script
        .onFileDialog([&](QFileDialog& dialog) {
            seen = look(dialog);
            // The name is typed without an extension.
            ModalScript::typeName(dialog, QStringLiteral("notas"));
            ModalScript::pressAccept(dialog);
        })
        .answerBox(Yes, &question);
    QString filter = TextFilter;
    const QString chosen = ShowSave(nullptr, filter, SaveTitle, folder.path(), QStringLiteral(".txt"), 1);

    ASSERT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
    // The name is completed with the selected type's extension.
    EXPECT_EQ(chosen, path(QStringLiteral("notas.txt")));
    EXPECT_EQ(filter, TextFilterDialogForm);
    EXPECT_EQ(seen.title, SaveTitle);
    EXPECT_EQ(seen.types, QStringList{QStringLiteral("Texto (*.txt)")});
    EXPECT_EQ(seen.folder, folder.path());
    EXPECT_EQ(seen.name, QStringLiteral(".txt"));
    EXPECT_EQ(question.title, SaveTitle);
    // The question names the name as typed, not the completed one.
    EXPECT_EQ(question.text, QStringLiteral("notas\nEl archivo no existe.\n¿Desea crearlo?"));
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.buttons, (QStringList{Yes, No}));
    EXPECT_FALSE(QFile::exists(chosen)) << "the dialog only names the file";
}

TEST_F(FileDialogs, CancelReturnsNothingAndTheFilterIsRewrittenEitherWay) {
    // With and without a trailing '|', the filter is rewritten to the same form and lists one
    // type.
    for (const QString& given : {TextFilter, TextFilter + u'|'}) {
        for (const bool saving : {false, true}) {
            SCOPED_TRACE(given.toStdString() + (saving ? " save" : " open"));
            ModalScript script;
            DialogSeen seen;
            script.onFileDialog([&](QFileDialog& dialog) {
                seen = look(dialog);
                ModalScript::typeName(dialog, QStringLiteral("notas"));
                ModalScript::pressCancel(dialog);
            });
            QString filter = given;
            const QString chosen = saving ? ShowSave(nullptr, filter, SaveTitle, folder.path(), {}, 1)
                                          : ShowOpen(nullptr, filter, OpenTitle, folder.path(), {}, 0);
            ASSERT_TRUE(script.finished());
            EXPECT_EQ(chosen, QString());
            EXPECT_EQ(filter, TextFilterDialogForm);
            EXPECT_EQ(seen.types, QStringList{QStringLiteral("Texto (*.txt)")});
            EXPECT_EQ(seen.title, saving ? SaveTitle : OpenTitle);
            // The field was read before "notas" was typed, so an empty default name shows an empty
            // field.
            EXPECT_EQ(seen.name, QString());
        }
    }
    // Neither dialog created a file on cancel.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The program keeps no settings file: the dialogs leave nothing under the user's configuration
// folder (the test main gives each test program a fresh one).
TEST_F(FileDialogs, TheDialogsWriteNothingUnderTheUsersConfigurationFolder) {
    create(QStringLiteral("texto.txt"));
    for (const bool saving : {false, true}) {
        ModalScript script;
        script.onFileDialog([](QFileDialog& dialog) {
            ModalScript::typeName(dialog, QStringLiteral("texto.txt"));
            ModalScript::pressAccept(dialog);
        });
        // Only Save asks a question here: texto.txt exists, so it asks whether to replace it.
        if (saving) script.answerBox(Yes);
        QString filter = TextFilter;
        const QString chosen = saving ? ShowSave(nullptr, filter, SaveTitle, folder.path(), {}, 1)
                                      : ShowOpen(nullptr, filter, OpenTitle, folder.path(), {}, 0);
        ASSERT_TRUE(script.finished());
        EXPECT_EQ(chosen, path(QStringLiteral("texto.txt")));
    }
    const QString configuration = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // The test main sets this variable; an empty one would make the check below say nothing.
    ASSERT_FALSE(configuration.isEmpty());
    // Hidden is included so that dot-files count as well.
    EXPECT_EQ(QDir(configuration).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(FileDialogs, SaveAsksAboutTheTypedNameAndAboutTheCompletedOne) {
    create(QStringLiteral("viejo.txt"));
    struct Case { QString typed; QStringList questions; QString chosen; };
    // "notas.TXT" already ends in the type's extension, compared without regard to case, so
    // nothing is added. ".doc" is not the type's extension, so ".txt" is appended, while the
    // question still names the name as typed.
    const Case cases[] = {
        {QStringLiteral("notas.TXT"), {QStringLiteral("notas.TXT\nEl archivo no existe.\n¿Desea crearlo?")},
         QStringLiteral("notas.TXT")},
        {QStringLiteral("informe.doc"), {QStringLiteral("informe.doc\nEl archivo no existe.\n¿Desea crearlo?")},
         QStringLiteral("informe.doc.txt")},
        {QStringLiteral("viejo.txt"), {QStringLiteral("viejo.txt ya existe.\n¿Desea reemplazarlo?")},
         QStringLiteral("viejo.txt")},
        // The name only exists once completed: without the second question it would be replaced
        // silently.
        {QStringLiteral("viejo"),
         {QStringLiteral("viejo\nEl archivo no existe.\n¿Desea crearlo?"),
          QStringLiteral("viejo.txt ya existe.\n¿Desea reemplazarlo?")},
         QStringLiteral("viejo.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ModalScript script;
        // One record for each expected question; answerBox fills them in the order the boxes
        // appear.
        std::vector<BoxSeen> asked(c.questions.size());
        script.onFileDialog([&](QFileDialog& dialog) {
            ModalScript::typeName(dialog, c.typed);
            ModalScript::pressAccept(dialog);
        });
        for (BoxSeen& box : asked) script.answerBox(Yes, &box);
        const QString chosen = save();
        ASSERT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
        EXPECT_EQ(chosen, path(c.chosen));
        for (std::size_t i = 0; i < asked.size(); ++i) {
            // The cast is needed because QStringList is indexed by int.
            EXPECT_EQ(asked[i].text, c.questions[static_cast<int>(i)]);
            EXPECT_EQ(asked[i].title, SaveTitle);
        }
    }
}

TEST_F(FileDialogs, NoToAQuestionKeepsTheDialogOpen) {
    create(QStringLiteral("viejo.txt"));
    struct Case { QString typed; int questions; };
    const Case cases[] = {
        {QStringLiteral("nuevo"), 1},      // create?
        {QStringLiteral("viejo.txt"), 1},  // replace?
        {QStringLiteral("viejo"), 2},      // create? then replace the completed name?
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ModalScript script;
        QString stillShown;
        script.onFileDialog([&](QFileDialog& dialog) {
            ModalScript::typeName(dialog, c.typed);
            ModalScript::pressAccept(dialog);
        });
        // Yes to every question but the last, which gets No.
        for (int i = 1; i < c.questions; ++i) script.answerBox(Yes);
        // After No the same dialog stays up with the typed name still in its field.
        script.answerBox(No).onFileDialog([&](QFileDialog& dialog) {
            stillShown = look(dialog).name;
            ModalScript::typeName(dialog, QStringLiteral("otro.txt"));
            ModalScript::pressAccept(dialog);
        });
        // otro.txt does not exist, so Yes answers the create question.
        script.answerBox(Yes);
        const QString chosen = save();
        ASSERT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
        EXPECT_EQ(stillShown, c.typed);
        EXPECT_EQ(chosen, path(QStringLiteral("otro.txt")));
    }
}

TEST_F(FileDialogs, TheTypeSelectedAtClosingGivesTheExtension) {
    // The second type's pattern, *.*, gives no extension.
    const QString twoTypes = QStringLiteral("Texto (*.txt)|*.txt|Todos los archivos|*.*");
    struct Case { int filterIndex; int chosenType; QString chosen; };
    // filterIndex is the one-based type selected on opening, and 7 has no type. chosenType is the
    // type picked before accepting; only the type selected at closing decides whether ".txt" is
    // added.
    const Case cases[] = {
        {2, 2, QStringLiteral("notas")},
        {2, 1, QStringLiteral("notas.txt")},
        {1, 2, QStringLiteral("notas")},
        {7, 1, QStringLiteral("notas.txt")},  // no such type: the first is selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filterIndex);
        ModalScript script;
        QString openedWith;
        script
            .onFileDialog([&](QFileDialog& dialog) {
                openedWith = dialog.selectedNameFilter();
                // The combo box counts from zero, the types from one.
                dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setCurrentIndex(c.chosenType - 1);
                ModalScript::typeName(dialog, QStringLiteral("notas"));
                ModalScript::pressAccept(dialog);
            })
            .answerBox(Yes);
        QString filter = twoTypes;
        int filterIndex = c.filterIndex;
        const QString chosen = ShowSave(nullptr, filter, SaveTitle, folder.path(), {}, filterIndex);
        ASSERT_TRUE(script.finished());
        EXPECT_EQ(chosen, path(c.chosen));
        // The second description gets its pattern in brackets, as the first already has.
        EXPECT_EQ(openedWith, c.filterIndex == 2 ? QStringLiteral("Todos los archivos (*.*)")
                                                 : QStringLiteral("Texto (*.txt)"));
    }
}

TEST_F(FileDialogs, OpenReturnsAnExistingFileOnly) {
    create(QStringLiteral("texto.txt"));
    ModalScript script;
    DialogSeen seen;
    QString stillShown;
    script
        .onFileDialog([&](QFileDialog& dialog) {
            seen = look(dialog);
            ModalScript::typeName(dialog, QStringLiteral("falta.txt"));
            // falta.txt does not exist, so the dialog stays open; no box is queued between the two
            // handlers.
            ModalScript::pressAccept(dialog);
        })
        .onFileDialog([&](QFileDialog& dialog) {
            stillShown = look(dialog).name;
            ModalScript::typeName(dialog, QStringLiteral("texto.txt"));
            ModalScript::pressAccept(dialog);
        });
    QString filter = TextFilter;
    const QString chosen = ShowOpen(nullptr, filter, OpenTitle, folder.path(), {}, 0);
    ASSERT_TRUE(script.finished()) << script.unexpected().join(u'|').toStdString();
    EXPECT_EQ(chosen, path(QStringLiteral("texto.txt")));
    EXPECT_EQ(seen.title, OpenTitle);
    EXPECT_EQ(seen.types, QStringList{QStringLiteral("Texto (*.txt)")});
    EXPECT_EQ(seen.folder, folder.path());
    EXPECT_EQ(stillShown, QStringLiteral("falta.txt"));
}

// Blanks at either end are part of a Linux name: the file saved is the file named.
TEST_F(FileDialogs, ASavedNameIsUsedExactlyAsTyped) {
    struct Case { QString typed; QString chosen; };
    // " b.txt" keeps its leading blank and already ends in ".txt", so nothing is added. The
    // trailing blank of "c.txt " means the name does not end in the extension, so ".txt" is
    // appended.
    const Case cases[] = {
        {QStringLiteral(" b.txt"), QStringLiteral(" b.txt")},
        {QStringLiteral("c.txt "), QStringLiteral("c.txt .txt")},  // the extension follows the name as typed
    };
    for (const auto& c : cases) {
        ModalScript script;
        script.onFileDialog([&](QFileDialog& dialog) {
            ModalScript::typeName(dialog, c.typed);
            ModalScript::pressAccept(dialog);
        });
        script.answerBox(Yes);
        QString filter = TextFilter;
        const QString chosen = ShowSave(nullptr, filter, SaveTitle, folder.path(), {}, 1);
        // EXPECT rather than ASSERT, so the second case still runs after a failure in the first.
        EXPECT_TRUE(script.finished()) << c.typed.toStdString() << script.unexpected().join(u'|').toStdString();
        EXPECT_EQ(chosen, path(c.chosen)) << c.typed.toStdString();
    }
}

// The dialog tells files apart by their listing only: a file whose first bytes say "PDF" and a
// FIFO with no writer are listed without being read (reading would stall on /proc or a FIFO).
TEST_F(FileDialogs, TheListingReadsNoFileContents) {
    QFile pdfLike(path(QStringLiteral("informe")));
    ASSERT_TRUE(pdfLike.open(QIODevice::WriteOnly));
    pdfLike.write("%PDF-1.4\n");
    pdfLike.close();
    // A FIFO with no writer: opening it for reading would block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("tuberia"))).constData(), 0600), 0);
    ModalScript script;
    QString pdfType, fifoType;
    script.onFileDialog([&](QFileDialog& dialog) {
        // type() answers for a path without the dialog having to list it.
        pdfType = dialog.iconProvider()->type(QFileInfo(path(QStringLiteral("informe"))));
        fifoType = dialog.iconProvider()->type(QFileInfo(path(QStringLiteral("tuberia"))));
        ModalScript::pressCancel(dialog);
    });
    QString filter = TextFilter;
    EXPECT_EQ(ShowOpen(nullptr, filter, OpenTitle, folder.path(), {}, 0), QString());
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(pdfType, QStringLiteral("Archivo"));
    // Both get the generic type name, not one taken from their contents.
    EXPECT_EQ(fifoType, QStringLiteral("Archivo"));
}

// The list gives sizes and dates in Spanish whatever the user's locale (Spain's forms, unless the
// user's own are Spanish), in columns wide enough for them.
TEST(FileDialogDetails, SpanishFormsForEveryLocale) {
    struct Case { const char* system; const char* used; };
    // Non-Spanish locales, C included, give es_ES, and Spanish ones are kept.
    const Case cases[] = {{"C", "es_ES"}, {"en_US", "es_ES"}, {"de_DE", "es_ES"}, {"es_MX", "es_MX"}, {"es_AR", "es_AR"}};
    for (const Case& c : cases)
        EXPECT_EQ(cmmDialog::SpanishDetails::spanishLocale(QLocale(QString::fromLatin1(c.system))).name(),
                  QString::fromLatin1(c.used))
            << c.system;
}

TEST_F(FileDialogs, TheListShowsSizesAndDatesInSpanishUncut) {
    QFile note(path(QStringLiteral("nota.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    // 691 bytes: small enough to be shown in bytes, as the check below expects.
    note.write(QByteArray(691, 'x'));
    note.close();
    const QDateTime changed(QDate(2026, 12, 1), QTime(9, 5));
    // setFileTime works on an open file, so the file is opened again to set its date.
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    ASSERT_TRUE(note.setFileTime(changed, QFileDevice::FileModificationTime));
    note.close();
    // Expected texts come from the locale that SpanishDetails picks for this system.
    const QLocale spanish = cmmDialog::SpanishDetails::spanishLocale(QLocale::system());
    ModalScript script;
    QStringList shown;
    bool fits = false;
    script.onFileDialog([&](QFileDialog& dialog) {
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        // The dialog fills its model in the background, so the test waits until the one file is
        // listed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }));
        const QModelIndex row = list->model()->index(0, 0, list->rootIndex());
        // The type column learns its text once the listing has looked at the file.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !row.siblingAtColumn(2).data().toString().isEmpty(); }));
        // Columns 1 to 3 hold size, type and date.
        for (int column = 1; column <= 3; ++column) shown << row.siblingAtColumn(column).data().toString();
        // The header fits its columns to what they show when it next lays itself out.
        const auto columnsFit = [&] {
            for (int column = 1; column <= 3; ++column) {
                const QString heading = list->model()->headerData(column, Qt::Horizontal).toString();
                const int width = list->header()->sectionSize(column);
                // A column must be strictly wider than both its value and its heading.
                if (width <= list->fontMetrics().horizontalAdvance(shown.value(column - 1)) ||
                    width <= list->header()->fontMetrics().horizontalAdvance(heading))
                    return false;
            }
            return true;
        };
        // fits stays false if the columns never widen enough before the wait ends.
        fits = QTest::qWaitFor(columnsFit);
        ModalScript::pressCancel(dialog);
    });
    QString filter = TextFilter;
    ShowOpen(nullptr, filter, OpenTitle, folder.path(), {}, 0);
    ASSERT_TRUE(script.finished());
    // The type is built from the extension written in upper case.
    EXPECT_EQ(shown, (QStringList{spanish.formattedDataSize(691), QStringLiteral("Archivo TXT"),
                                  spanish.toString(changed, QLocale::ShortFormat)}));
    // On a non-Spanish system es_ES is used, which gives sizes in bytes and dates with the day
    // before the month.
    if (QLocale::system().language() != QLocale::Spanish) {
        EXPECT_EQ(shown.value(0), QStringLiteral("691 bytes"));
        EXPECT_EQ(shown.value(2), QStringLiteral("1/12/26 9:05"));
    }
    EXPECT_TRUE(fits) << "a column is narrower than what it shows";
}

TEST_F(FileDialogs, LongPathsAreNotCut) {
    QString deep = folder.path();
    while (deep.size() < 300) deep += QStringLiteral("/carpeta-con-un-nombre-largo");
    ASSERT_TRUE(QDir().mkpath(deep));
    QFile(deep + QStringLiteral("/texto.txt")).open(QIODevice::WriteOnly);

    for (const bool saving : {true, false}) {
        ModalScript script;
        script.onFileDialog([&](QFileDialog& dialog) {
            ModalScript::typeName(dialog, QStringLiteral("texto.txt"));
            ModalScript::pressAccept(dialog);
        });
        // texto.txt exists, so Save asks whether to replace it.
        if (saving) script.answerBox(Yes);
        QString filter = TextFilter;
        const QString chosen = saving ? ShowSave(nullptr, filter, SaveTitle, deep, {}, 1)
                                      : ShowOpen(nullptr, filter, OpenTitle, deep, {}, 0);
        ASSERT_TRUE(script.finished());
        // Both calls return the whole path, not a shortened one.
        EXPECT_EQ(chosen, deep + QStringLiteral("/texto.txt"));
    }
}

// The name field pastes through the clipboard reader: its paste keys and its context menu (Qt's own
// menu, the same captions) ask once and the text goes in when it comes.
TEST(FileDialogNameField, PastesWithoutWaitingOnTheClipboardsOwner) {
    FakeClipboardReader owner;
    // Giving the length keeps the embedded NULs, where a plain char pointer would end the string
    // at the first one.
    cmmDialog::FileDialog dialog(nullptr, QFileDialog::AcceptSave, std::string("Texto (*.txt)\0*.txt\0", 21), &owner);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setText(QStringLiteral("nota"));
    // The cursor sits between "no" and "ta".
    name->setCursorPosition(2);

    typeKey(name, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    typeKey(name, Qt::Key_Insert, QString(), Qt::ShiftModifier);  // joins the read that is pending
    ASSERT_EQ(owner.requests.size(), 1u);
    // A key typed while the read is pending goes in at once.
    typeText(name, QStringLiteral("x"));
    owner.answerText(QStringLiteral("-ñ-"));
    // The answer goes in at the cursor as it stands when the text arrives, after the "x".
    EXPECT_EQ(name->text(), QStringLiteral("nox-ñ-ta"));

    // The menu, looked at and used while it is open: "Pegar" is enabled from what the reader knows.
    QStringList captions;
    for (const bool hasText : {false, true}) {
        owner.hasText = hasText;
        // It starts opposite to the expected value, so the check fails if the timer never ran.
        bool pasteEnabled = !hasText;
        // A zero timer runs inside the event loop of the menu that the event below opens, so the
        // menu is open when it fires.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            captions.clear();
            for (QAction* action : menu->actions()) captions << action->text();
            // Qt's standard edit menu gives its paste action this object name.
            QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            pasteEnabled = paste->isEnabled();
            paste->trigger();
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), name->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(name, &click);
        // Pegar is enabled only when the reader says it has text.
        EXPECT_EQ(pasteEnabled, hasText);
    }
    // One request from the paste keys and one from the two menu passes together.
    EXPECT_EQ(owner.requests.size(), 2u);

    QLineEdit plain(name->text());
    plain.setCursorPosition(name->cursorPosition());
    // createStandardContextMenu gives its menu to the caller, so unique_ptr owns and deletes it.
    const std::unique_ptr<QMenu> qtMenu(plain.createStandardContextMenu());
    QStringList qtCaptions;
    for (QAction* action : qtMenu->actions()) qtCaptions << action->text();
    // The dialog's menu has the same captions, in the same order, as Qt's menu for a plain line
    // edit with the same text and cursor.
    EXPECT_EQ(captions, qtCaptions);
}
