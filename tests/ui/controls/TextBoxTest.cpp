/*
 * Tests controls::TextBox, which keeps its text as code page bytes and shows it as Unicode, and
 * controls::changedParts. Most tests compare text(), which gives the bytes, with the document's
 * raw text to check how each byte is shown, and count Change signals with a QSignalSpy. Offsets
 * passed to setSelStart and setSelLength, and read from selStart and selLength, are byte offsets
 * in which each CR LF counts as two. Pastes go through the application clipboard, or through a
 * FakeClipboardReader whose answer arrives only when the test calls answerText.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cstddef>
#include <string>
#include <vector>

#include "codepage/CodePage.h"
#include "controls/ChangedParts.h"
#include "controls/TextBox.h"
#include "support/FakeClipboardReader.h"
#include "support/KeyInput.h"
#include "support/TextHelpers.h"
#include "support/WindowManager.h"
#include "system/clipboard/ClipboardReader.h"

TEST(TextBox, HoldsEveryByteAndShowsControlsAsPictures) {
    controls::TextBox box;
    const std::string text = allCodes() + "\r\n\r";
    box.setText(text);
    EXPECT_EQ(box.text(), text);
    const QString shown = box.document()->toRawText();
    // Index 0 is shown as its Unicode control picture and index 13 as the CR picture, while the
    // tab at index 9 stays a real tab.
    EXPECT_EQ(shown[0], QChar(0x2400));
    EXPECT_EQ(shown[9], QChar(u'\t'));
    EXPECT_EQ(shown[13], QChar(0x240D));
    // One paragraph separator means only the appended CR LF pair became a line break; the lone CR
    // after it is still shown as a picture.
    EXPECT_EQ(shown.count(QChar::ParagraphSeparator), 1);
}

TEST(TextBox, CopyThenPasteGivesTheSameBytes) {
    controls::TextBox from, to;
    const std::string text = allCodes() + "\r\nfin\r\n" + allCodes();
    from.setText(text);
    from.selectAll();
    from.copy();
    EXPECT_EQ(QApplication::clipboard()->text().count(u'\n'), 2);  // each CR LF as the platform's line break
    // The paste turns the platform's line breaks back into CR LF, so the bytes come back
    // unchanged.
    to.paste();
    EXPECT_EQ(to.text(), text);
}

TEST(TextBox, MaxLengthStopsTypingPastingAndSetText) {
    controls::TextBox box;
    box.setMaxLength(10);
    box.setText("123456789");
    box.moveCursor(QTextCursor::End);
    // Nine bytes against a limit of ten leave room for one, so 'a' goes in and 'b' is refused.
    typeText(&box, QStringLiteral("ab"));
    EXPECT_EQ(box.text(), "123456789a");

    // A paste is cut to what fits in place of the selection.
    box.setSelStart(2);
    box.setSelLength(3);  // "345"
    QApplication::clipboard()->setText(QStringLiteral("WXYZQ"));
    // The three selected bytes are replaced, so seven of the ten remain and three pasted bytes
    // fit: "WXY" goes in and "ZQ" is dropped.
    box.paste();
    EXPECT_EQ(box.text(), "12WXY6789a");

    // A line break is never split by the cut.
    box.setText("12345678");
    box.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    // Eight bytes leave room for two. 'x' takes one, and the pasted line break would need two as
    // CR LF, so it and the 'y' after it are left out.
    box.paste();
    EXPECT_EQ(box.text(), "12345678x");

    box.setText(std::string(25, 'z'));
    // setText is cut to the limit as typing and pasting are.
    EXPECT_EQ(box.text(), std::string(10, 'z'));
}

// A long text is mapped only as far as the box takes it (see codepage::fromUnicodeTextStart), and
// one byte further: a line break that does not fit whole is left out, not split.
TEST(TextBox, ALongPasteGivesTheStartOfTheWholeTextsBytes) {
    controls::TextBox box;
    box.setMaxLength(7001);
    // Six million characters against 7001 bytes: 3500 CR LF pairs fill 7000 bytes, and the one
    // byte left cannot hold a whole pair.
    QApplication::clipboard()->setText(QStringLiteral("\r\n").repeated(3'000'000));
    box.paste();
    std::string lineBreaks;
    for (int i = 0; i < 3500; ++i) lineBreaks += "\r\n";
    EXPECT_EQ(box.text(), lineBreaks);  // no CR without its LF
}

TEST(TextBox, CaretAndSelectionCountLineBreaksAsTwo) {
    controls::TextBox box;
    // Twelve bytes in all, with line breaks at 2, 6 and 8.
    box.setText("ab\r\ncd\r\n\r\nef");
    box.setSelStart(4);  // just after the first line break
    EXPECT_EQ(box.selStart(), 4);
    box.setSelLength(6);  // "cd", CR LF, CR LF
    EXPECT_EQ(box.selLength(), 6);
    EXPECT_EQ(box.selText(), "cd\r\n\r\n");

    box.setSelStart(3);  // between CR and LF: the caret cannot split a line break
    // The caret goes back to the start of the line break rather than past it.
    EXPECT_EQ(box.selStart(), 2);

    box.setSelStart(0);
    box.setSelLength(1000);
    // A length past the end is cut to the 12 bytes that follow offset 0.
    EXPECT_EQ(box.selLength(), 12);

    box.setSelStart(2);
    box.setSelLength(2);
    // The two selected bytes are exactly the first CR LF, so replacing them with plain bytes joins
    // the first two lines.
    box.setSelText("--");
    EXPECT_EQ(box.text(), "ab--cd\r\n\r\nef");
}

TEST(TextBox, ChangeFiresForEveryKindOfChange) {
    controls::TextBox box;
    QSignalSpy spy(&box, &controls::TextBox::Change);

    box.setText("uno");
    EXPECT_EQ(spy.count(), 1);
    box.setText("uno");  // same text: nothing changed
    EXPECT_EQ(spy.count(), 1);

    box.moveCursor(QTextCursor::End);
    typeText(&box, QStringLiteral("s"));
    // One typed character is one change.
    EXPECT_EQ(spy.count(), 2);

    box.selectAll();
    box.cut();
    // The cut leaves "unos" on the clipboard for the paste below.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(box.text(), "");

    box.paste();
    EXPECT_EQ(spy.count(), 4);
    EXPECT_EQ(box.text(), "unos");

    typeKey(&box, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(spy.count(), 5);
    EXPECT_EQ(box.text(), "uno");

    box.setText("");
    // Emptying a non-empty text still counts as a change.
    EXPECT_EQ(spy.count(), 6);
}

TEST(TextBox, KeyPressSeesCharacterCodesAndCanCancel) {
    controls::TextBox box;
    std::vector<int> seen;
    std::vector<int> cancel;
    // The handler gets the code by reference; setting it to 0 cancels the key before the box acts
    // on it.
    QObject::connect(&box, &controls::TextBox::KeyPress, [&](int& code) {
        seen.push_back(code);
        for (int c : cancel)
            if (c == code) code = 0;
    });

    box.setText("hola");
    box.selectAll();
    // Cleared so that anything the cancelled Ctrl+C copied would show up.
    QApplication::clipboard()->clear();

    // Codes to cancel: 'x', Return as 13 and Ctrl+C as 3. With all text selected, an uncancelled
    // 'x' or Return would replace it.
    cancel = {'x', 13, 3};
    typeKey(&box, Qt::Key_X, QStringLiteral("x"));
    typeKey(&box, Qt::Key_Return, QStringLiteral("\r"));
    typeKey(&box, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(box.text(), "hola");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());  // the cancelled Ctrl+C copied nothing

    cancel.clear();
    seen.clear();
    box.moveCursor(QTextCursor::End);
    typeKey(&box, Qt::Key_Return, QStringLiteral("\r"));
    typeKey(&box, Qt::Key_Eacute, QStringLiteral("é"));
    typeKey(&box, Qt::Key_Backspace, QStringLiteral("\b"));
    typeKey(&box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    typeKey(&box, Qt::Key_Z, QStringLiteral("z"), Qt::ControlModifier);
    typeKey(&box, Qt::Key_Left, QString());
    typeKey(&box, Qt::Key_Delete, QStringLiteral("\x7F"));
    // Return comes as 13, Backspace as 8, and the Ctrl letters as control codes 1 and 26; Left and
    // Delete raise no KeyPress at all.
    EXPECT_EQ(seen, (std::vector<int>{13, 0xE9, 8, 1, 26}));
    EXPECT_EQ(box.text(), "hola\r\n");
}

TEST(TextBox, TypedCharactersOutsideTheCodePageBecomeQuestionMarks) {
    controls::TextBox box;
    typeText(&box, QStringLiteral("añΩ€"));
    // ñ and € each map to a single byte of the code page; Ω has none, so it is stored as '?'.
    EXPECT_EQ(box.text(), "a\xF1?\x80");
}

TEST(TextBox, TabMovesTheFocusInsteadOfTyping) {
    QWidget window;
    auto* first = new controls::TextBox(&window);
    auto* second = new controls::TextBox(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // hasFocus is true only in the active window, so the test stops if the window cannot be made
    // active.
    ASSERT_TRUE(activate(&window));
    first->setFocus();

    // Tab and Backtab move along the focus chain, and neither box receives a tab character.
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(second->text(), "");

    // A tab still enters by paste.
    QApplication::clipboard()->setText(QStringLiteral("a\tb"));
    first->paste();
    EXPECT_EQ(first->text(), "a\tb");
}

// As a Windows text box: undo takes back the user's own edits, never a text the program set, and
// no text the program set is kept for it.
TEST(TextBox, UndoKeepsNoTextThatTheProgramSet) {
    controls::TextBox box;
    box.show();
    box.setText("primero");
    box.setText("segundo");
    EXPECT_EQ(box.document()->availableUndoSteps(), 0);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z finds no step to undo.
    EXPECT_EQ(box.text(), "segundo");

    box.moveCursor(QTextCursor::End);
    typeText(&box, QStringLiteral("!"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    // The first Ctrl+Z takes back only the typed "!".
    EXPECT_EQ(box.text(), "segundo");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    // The second Ctrl+Z cannot reach past the text the program set.
    EXPECT_EQ(box.text(), "segundo");
}

TEST(TextBox, LockedBoxTakesNoInputButCanBeSetAndCopied) {
    controls::TextBox box;
    box.setLocked(true);
    // setText still works while the box is locked.
    box.setText("fijo");
    typeText(&box, QStringLiteral("x"));
    QApplication::clipboard()->setText(QStringLiteral("pegado"));
    box.paste();
    EXPECT_EQ(box.text(), "fijo");
    box.selectAll();
    box.copy();
    // Copying is allowed from a locked box.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("fijo"));
}

// A locked box is read with the keyboard as an unlocked one is: the caret keys move the caret, Shift
// selects, and nothing is typed.
TEST(TextBox, ALockedBoxKeepsItsCaretForReading) {
    controls::TextBox box;
    box.setLocked(true);
    box.resize(300, 200);
    const std::string report = "Nombre de PC        : vm\r\nNombre Usuario      : ana\r\nCarpeta TMP         : /tmp";
    box.setText(report);
    // Byte offsets of the second and third line starts; each earlier line ends in CR LF.
    const int secondLine = static_cast<int>(report.find("Nombre Usuario")),
              thirdLine = static_cast<int>(report.find("Carpeta")), end = static_cast<int>(report.size());
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int selStart, selLength;
    };
    // Expected caret and selection after each key. End stops just before the CR LF, Shift+Down
    // selects the whole second line with its break, Right collapses that selection to its end, and
    // Ctrl+Shift+Home selects from 0 to the end.
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, secondLine, 0},
        {Qt::Key_End, Qt::NoModifier, thirdLine - 2, 0},
        {Qt::Key_Home, Qt::NoModifier, secondLine, 0},
        {Qt::Key_Down, Qt::ShiftModifier, secondLine, thirdLine - secondLine},
        {Qt::Key_Right, Qt::NoModifier, thirdLine, 0},
        {Qt::Key_End, Qt::ControlModifier, end, 0},
        {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, 0, end},
        {Qt::Key_PageDown, Qt::NoModifier, thirdLine, 0},
        {Qt::Key_PageUp, Qt::NoModifier, 0, 0},
    };
    for (const Step& step : steps) {
        QTest::keyClick(&box, static_cast<Qt::Key>(step.key), step.modifiers);
        EXPECT_EQ(box.selStart(), step.selStart) << "key " << step.key;
        EXPECT_EQ(box.selLength(), step.selLength) << "key " << step.key;
    }
    typeText(&box, QStringLiteral("x"));
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Typing, Delete and Backspace leave the length unchanged.
    EXPECT_EQ(box.text().size(), static_cast<std::size_t>(end));
}

// Only what differs is replaced, line by line: the caret and the selection stay on the same place
// of the text, before, inside and after the changed parts.
TEST(TextBox, AnUpdatedTextLeavesTheCaretWhereTheUserPutIt) {
    struct Case {
        const char* what;
        std::string before, after;
        int selStart, selLength;  // in `before`
        int keptStart, keptLength;  // in `after`
    };
    const std::string panel = "Libre : 91%\r\nDisp. : 21,47 GB\r\nEncendida : 176,88 Minutos";
    // First case: lines start at 0, 13 and 31, so 42 is 11 bytes into the third line. After the
    // update the first two lines are one byte shorter each, the third starts at 29, and 29 + 11
    // gives 40.
    const Case cases[] = {
        {"caret on a line after a shorter one", panel, "Libre : 9%\r\nDisp. : 21,5 GB\r\nEncendida : 176,9 Minutos",
         42, 0, 40, 0},
        {"caret just before a changed part", panel, "Libre : 92%\r\nDisp. : 21,47 GB\r\nEncendida : 176,88 Minutos",
         9, 0, 9, 0},
        {"caret inside a changed number goes to its start", panel,
         "Libre : 91%\r\nDisp. : 21,8 GB\r\nEncendida : 176,88 Minutos", 25, 0, 24, 0},
        {"a selection over changed lines keeps its ends", panel,
         "Libre : 100%\r\nDisp. : 21,47 GB\r\nEncendida : 1,5 Minutos", 13, 29, 14, 29},
        {"more lines: the shared start and end", "uno\r\ndos", "uno\r\nmedio\r\ndos", 7, 0, 14, 0},
        {"a line break is not split", "a\r\nb", "a\r\r\nb", 3, 0, 4, 0},
        {"nor its CR kept apart from its LF", "a\r\nb", "a\rx\nb", 4, 0, 5, 0},
    };
    // Third case: 25 lies between the '4' and '7' of "21,47". "47" becomes "8" at 24, so the caret
    // goes to 24. Fourth: the selection 13 to 42 ends before the changed "176,88", and the first
    // line grows by one byte, so both ends move by one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controls::TextBox box;
        // Locked, so updateText is shown to work on a box that takes no input.
        box.setLocked(true);
        box.setText(c.before);
        box.setSelStart(c.selStart);
        box.setSelLength(c.selLength);
        QSignalSpy changes(&box, &controls::TextBox::Change);
        box.updateText(c.after);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(box.document()->toRawText(), codepage::toPaneDisplay(c.after));
        EXPECT_EQ(box.selStart(), c.keptStart);
        EXPECT_EQ(box.selLength(), c.keptLength);
        EXPECT_EQ(changes.count(), 1);
        // An update leaves no undo step, as setText leaves none.
        EXPECT_FALSE(box.document()->isUndoAvailable());
        box.updateText(c.after);
        EXPECT_EQ(changes.count(), 1);  // the same text changes nothing
    }
}

TEST(ChangedParts, AreTheChangedLinesOwnMiddles) {
    using controls::ChangedPart;
    struct Case {
        const char* before;
        const char* after;
        // from and to are byte offsets in `before`, and bytes replaces the range between them.
        std::vector<ChangedPart> parts;
    };
    // Second case: "91%" and "92%" differ only at byte 1, and "21,47" becomes "21,5" by replacing
    // bytes 8 to 10 with "5". "a\r\n" to "a\n" replaces the whole CR LF rather than dropping only
    // its CR, and the extra CR in "x\r\r\ny" goes in before the shared pair.
    const Case cases[] = {
        {"igual", "igual", {}},
        {"91%\r\n21,47 GB\r\n176,88", "92%\r\n21,5 GB\r\n176,88", {{1, 2, "2"}, {8, 10, "5"}}},
        {"", "nuevo", {{0, 0, "nuevo"}}},
        {"a\r\nb", "a\r\nb\r\nc", {{4, 4, "\r\nc"}}},
        {"x\r\ny", "x\r\r\ny", {{1, 1, "\r"}}},
        {"a\r\n", "a\n", {{1, 3, "\n"}}},
        {"a\r\nb", "a\rx\nb", {{1, 3, "\rx\n"}}},  // the shared CR is part of a line break
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const std::vector<ChangedPart> parts = controls::changedParts(c.before, c.after);
        ASSERT_EQ(parts.size(), c.parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].from, c.parts[i].from);
            EXPECT_EQ(parts[i].to, c.parts[i].to);
            EXPECT_EQ(parts[i].bytes, c.parts[i].bytes);
        }
    }
}

// A paste whose answer comes after its box has gone does nothing, and the next paste is asked; a
// locked box asks nothing.
TEST(TextBox, APasteAnsweredAfterItsBoxHasGoneOrWasLockedDoesNothing) {
    FakeClipboardReader owner;
    {
        // The box asks this reader for the clipboard's text.
        controls::TextBox box(nullptr, &owner);
        box.paste();
        // The paste asks the reader once, and the box is destroyed while that request is still
        // open.
        ASSERT_EQ(owner.requests.size(), 1u);
    }
    owner.answerText(QStringLiteral("tarde"));
    // The late answer is taken without a box to receive it, and nothing stays pending.
    EXPECT_FALSE(owner.pending());

    controls::TextBox locked(nullptr, &owner);
    locked.setLocked(true);
    locked.paste();
    // The locked box sent no request.
    EXPECT_EQ(owner.requests.size(), 1u);

    controls::TextBox box(nullptr, &owner);
    box.paste();
    EXPECT_EQ(owner.requests.size(), 2u);
    owner.answerText(QStringLiteral("a tiempo"));
    // An answer that comes while the box still exists goes in as its text.
    EXPECT_EQ(box.text(), "a tiempo");

    // Locked while the owner was answering: the box takes nothing.
    box.paste();
    box.setLocked(true);
    owner.answerText(QStringLiteral("tarde"));
    EXPECT_EQ(box.text(), "a tiempo");
}
