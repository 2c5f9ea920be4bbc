/*
 * Drives the main window through the shared fixture and checks what a user meets: starting
 * captions, sizes and menus, where each control sits, the Tab order, the counter captions and save
 * items that follow each pane, the 7,000-character limit, the exit confirmation, the refusal of
 * empty panes, and the encrypt, decrypt and clear commands. Message boxes are answered by a
 * ModalScript set up before the action that raises them, and a BoxSeen records the title, text,
 * icon and default button of the box it answered. Expected ciphertext comes from the cipher
 * library itself.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <string>

#include "cipher/TextCipher.h"
#include "controls/ClickableLabel.h"
#include "support/KeyInput.h"
#include "support/ModalScript.h"
#include "support/TextHelpers.h"
#include "support/WindowManager.h"
#include "support/mainwindow/MainWindowFixture.h"

namespace {
// A non-empty pane's frame caption is its prefix, the count and this suffix, so one typed "a"
// gives OrigenPrefix + "1" + Suffix; an empty pane's caption is the bare pane name.
const QString Suffix = QStringLiteral("   (ENTER equivale a 2 caracteres).");
const QString OrigenPrefix = QStringLiteral("Texto Original  -  Cantidad Caracteres: ");
const QString ResultadoPrefix = QStringLiteral("Texto Encriptado  -  Cantidad Caracteres: ");
const QString LimitText = QStringLiteral("Has llegado a 7,000 caracteres y es lo máximo que se puede.");
}  // namespace

TEST_F(MainWindowTest, StartsEmptyWithDesignCaptionsAndLayout) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velnora"));
    // The client area, not the whole window, is held to the design size, so the menu bar and
    // window frame stay out of the numbers.
    EXPECT_EQ(window->centralWidget()->size(), QSize(425, 495));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // cannot be resized
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(frame("fraOrigen")->title(), QStringLiteral("Texto Original"));
    EXPECT_EQ(frame("fraResultado")->title(), QStringLiteral("Texto Encriptado"));
    EXPECT_FALSE(item("mnuGuardaOriginal")->isEnabled());
    EXPECT_FALSE(item("mnuGuardarEncriptado")->isEnabled());
    EXPECT_TRUE(pane("txtOrigen")->hasFocus());
    EXPECT_EQ(pane("txtOrigen")->geometry(), QRect(8, 16, 393, 153));
    EXPECT_EQ(button("cmdSalir")->geometry(), QRect(288, 16, 81, 33));
    EXPECT_EQ(frame("fraOrigen2")->geometry(), QRect(64, 176, 297, 33));
    EXPECT_EQ(link("lblAcerca")->pos(), QPoint(8, 475));
    EXPECT_EQ(link("lblAcerca")->cursor().hotSpot(), QPoint(6, 0));

    QStringList entries;
    // Separators are written as "-" so the list also pins where they fall; the & marks are the
    // mnemonics, expected as they stand.
    for (QAction* action : menu("mnuArchivo")->actions()) entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries, (QStringList{"Guardar texto &Original", "Guardar texto &Encriptado", "-", "&Abrir Texto Original",
                                 "A&brir Texto Encriptado", "-", "&Salir"}));
    EXPECT_EQ(item("mnuAcerca")->text(), QStringLiteral("&Acerca de..."));
    // No action in the window may carry a keyboard shortcut; its keyboard access goes through the
    // & mnemonics.
    for (QAction* action : window->findChildren<QAction*>()) EXPECT_TRUE(action->shortcut().isEmpty());
}

// Each pane with its frame and its strip of clipboard buttons, in twips (15 to the pixel) in their
// containers; the source pane's strip belongs to the window's client area, drawn in front of Frame1.
TEST_F(MainWindowTest, BothPanesAndTheirStripsSitWhereTheLayoutPutsThem) {
    // An empty container names the window's client area, and a null caption marks a pane, whose
    // text is not compared; captions are checked only for group boxes and push buttons.
    struct Placed { const char* name; const char* container; QRect twips; const char* caption; };
    const Placed controls[] = {
        {"fraOrigen", "Frame1", {120, 120, 6135, 2535}, "Texto Original"},
        {"txtOrigen", "fraOrigen", {120, 240, 5895, 2295}, nullptr},
        {"fraOrigen2", "", {960, 2640, 4455, 495}, ""},
        {"cmdCortar", "fraOrigen2", {120, 120, 975, 325}, "&C&ortar"},
        {"cmdCopiar", "fraOrigen2", {1200, 120, 975, 325}, "&Copiar"},
        {"cmdSeleccionar", "fraOrigen2", {2280, 120, 975, 325}, "&Seleccionar"},
        {"cmdPegar", "fraOrigen2", {3360, 120, 975, 325}, "&Pegar"},
        {"fraResultado", "Frame1", {120, 3360, 6135, 2055}, "Texto Encriptado"},
        {"txtResultado", "fraResultado", {120, 240, 5895, 1815}, nullptr},
        {"Frame2", "Frame1", {960, 5400, 4455, 495}, ""},
        {"cmdCortar2", "Frame2", {120, 120, 975, 325}, "&C&ortar"},
        {"cmdCopiar2", "Frame2", {1200, 120, 975, 325}, "&Copiar"},
        {"cmdSeleccionar2", "Frame2", {2280, 120, 975, 325}, "&Seleccionar"},
        {"cmdPegar2", "Frame2", {3360, 120, 975, 325}, "&Pegar"},
    };
    for (const Placed& placed : controls) {
        SCOPED_TRACE(placed.name);
        const QWidget* control = widget(placed.name);
        const QWidget* container = *placed.container ? widget(placed.container) : window->centralWidget();
        EXPECT_EQ(control->parentWidget(), container);
        // Adding 7 before dividing rounds to the nearest pixel: 325 twips give 332 / 15 = 22,
        // where plain division gives 21; txtOrigen's 2295 give 2302 / 15 = 153, its height in the
        // design-layout test.
        const auto pixels = [](int twips) { return (twips + 7) / 15; };  // to the nearest pixel
        const QRect& t = placed.twips;
        EXPECT_EQ(control->geometry(), QRect(pixels(t.x()), pixels(t.y()), pixels(t.width()), pixels(t.height())));
        if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            EXPECT_EQ(frame->title(), placed.caption);
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            EXPECT_EQ(button->text(), placed.caption);
        }
    }
    const QObjectList inClient = window->centralWidget()->children();
    // A child later in the children list is stacked above its earlier siblings, so the higher
    // index puts fraOrigen2 over Frame1.
    EXPECT_GT(inClient.indexOf(widget("fraOrigen2")), inClient.indexOf(widget("Frame1")));  // drawn in front
}

TEST_F(MainWindowTest, TabVisitsTheControlsInOrder) {
    // The list starts after txtOrigen, which has the focus when the window opens, and ends on it
    // again, so Tab is shown to cycle through all fourteen stops.
    const QWidget* expected[] = {pane("txtResultado"),    button("cmdEncriptar"), button("cmdDesencriptar"),
                                 button("cmdLimpiar"),      button("cmdSalir"),     button("cmdCopiar"),
                                 button("cmdSeleccionar"),  button("cmdPegar"),     button("cmdCortar"),
                                 button("cmdCortar2"),      button("cmdPegar2"),    button("cmdSeleccionar2"),
                                 button("cmdCopiar2"),      pane("txtOrigen")};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, CounterCaptionAndSaveItemFollowThePane) {
    typeText(pane("txtOrigen"), QStringLiteral("a"));
    EXPECT_EQ(frame("fraOrigen")->title(), OrigenPrefix + "1" + Suffix);
    EXPECT_TRUE(item("mnuGuardaOriginal")->isEnabled());

    // A line break counts as two characters, as the suffix says: "a" then Enter gives 1 + 2 = 3.
    typeKey(pane("txtOrigen"), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(frame("fraOrigen")->title(), OrigenPrefix + "3" + Suffix);

    // One Backspace takes the whole two-character break and the next takes "a", leaving an empty
    // pane whose caption drops the count and whose save item is off again.
    typeKey(pane("txtOrigen"), Qt::Key_Backspace, QStringLiteral("\b"));
    typeKey(pane("txtOrigen"), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(frame("fraOrigen")->title(), QStringLiteral("Texto Original"));
    EXPECT_FALSE(item("mnuGuardaOriginal")->isEnabled());

    // Text set by code, not typed, moves the caption and save item the same way.
    pane("txtResultado")->setText(std::string(1234, 'x'));
    EXPECT_EQ(frame("fraResultado")->title(), ResultadoPrefix + "1234" + Suffix);
    EXPECT_TRUE(item("mnuGuardarEncriptado")->isEnabled());
}

TEST_F(MainWindowTest, TypingLimitRefusesEveryCharacterKeyButBackspace) {
    struct Case { int key; QString text; Qt::KeyboardModifiers mods; };
    const Case refused[] = {
        {Qt::Key_B, QStringLiteral("b"), Qt::NoModifier},
        {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier},
        {Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier},
        {Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier},
        {Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier},
    };
    controls::TextBox* result = pane("txtResultado");
    result->setFocus();

    // Filling to 6999 by code and typing one more shows that a pane reaches exactly 7,000.
    result->setText(std::string(6999, 'a'));
    result->moveCursor(QTextCursor::End);
    typeText(result, QStringLiteral("z"));  // the 7000th is accepted
    EXPECT_EQ(result->text().size(), 7000u);

    // With the whole text selected, typing over it, pasting, cutting and even copying are all
    // refused at the limit; each key gets its own ModalScript to answer its box.
    result->selectAll();
    for (const auto& c : refused) {
        ModalScript script;
        BoxSeen seen;
        script.answerBox(QStringLiteral("Aceptar"), &seen);
        typeKey(result, c.key, c.text, c.mods);
        ASSERT_TRUE(seen.shown) << c.key;
        EXPECT_EQ(seen.title, QStringLiteral("Máximo Permitido"));
        EXPECT_EQ(seen.text, LimitText);
        EXPECT_EQ(result->text().size(), 7000u);
        EXPECT_EQ(result->selLength(), 7000);  // not even the selection is touched
    }

    // Moving to the end clears the selection, so Backspace deletes one character: 7000 to 6999.
    result->moveCursor(QTextCursor::End);
    typeKey(result, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(result->text().size(), 6999u);
}

TEST_F(MainWindowTest, EscapeAsksToExitEvenAtTheLimit) {
    // A full pane shows that the limit does not swallow Escape: the exit question still comes, and
    // No leaves the window and its 7,000 characters in place.
    pane("txtOrigen")->setText(std::string(7000, 'a'));
    pane("txtOrigen")->setFocus();
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("No"), &seen);
    QTest::keyClick(pane("txtOrigen"), Qt::Key_Escape);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("¿Seguro que desea salir?"));
    EXPECT_EQ(seen.title, QStringLiteral("Confirmar"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Sí"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(pane("txtOrigen")->text().size(), 7000u);
}

TEST_F(MainWindowTest, EveryWayOfClosingAsksAndOnlyYesCloses) {
    pane("txtOrigen")->setText("texto");
    // Each way is answered No in turn, and the window must stay visible with its text intact after
    // every one.
    const std::function<void()> ways[] = {
        [&] { button("cmdSalir")->click(); },
        [&] { item("mnuSalir")->trigger(); },
        [&] { window->close(); },  // the close box and Alt+F4 arrive as a close request
        [&] { QTest::keyClick(button("cmdEncriptar"), Qt::Key_Escape); },
        [&] { window->endForSession(); },
    };
    for (const auto& closeWay : ways) {
        ASSERT_TRUE(activate(window.get()));  // back from the previous box
        ModalScript script;
        BoxSeen seen;
        script.answerBox(QStringLiteral("No"), &seen);
        closeWay();
        ASSERT_TRUE(seen.shown) << &closeWay - ways;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(pane("txtOrigen")->text(), "texto");
    }
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("Sí"), &seen);
    // Answered Sí, endForSession returns true and the window is no longer visible.
    EXPECT_TRUE(window->endForSession());
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, EmptyPanesAreRefusedWithTheirMessageAndFocus) {
    struct Case { QPushButton* button; controls::TextBox* pane; QString text; };
    const Case cases[] = {
        {button("cmdEncriptar"), pane("txtOrigen"), QStringLiteral("La casilla de Texto Original no puede estar en blanco")},
        {button("cmdDesencriptar"), pane("txtResultado"),
         QStringLiteral("La casilla de Texto Encriptado no puede estar en blanco")},
    };
    pane("txtResultado")->setText("sin tocar");
    for (const auto& c : cases) {
        c.pane->setText("");
        // The focus is put on Limpiar first, so finding it on the empty pane afterwards shows that
        // the refusal moved it there.
        button("cmdLimpiar")->setFocus();
        ModalScript script;
        BoxSeen seen;
        script.answerBox(QStringLiteral("Aceptar"), &seen);
        c.button->click();
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QStringLiteral("Error!"));
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(window->focusWidget(), c.pane);
    }
    // A lone space is text.
    pane("txtOrigen")->setText(" ");
    button("cmdEncriptar")->click();
    EXPECT_EQ(pane("txtResultado")->text(), cipher::encryptText(" "));
}

TEST_F(MainWindowTest, EncryptAndDecryptWriteTheOtherPaneEmptiedFirst) {
    const std::string plain = "Hola, Ñandú\r\n\tfin»";  // » encrypts to NUL
    pane("txtOrigen")->setText(plain);
    pane("txtResultado")->setText("viejo");

    // The spies count Change emissions on each pane, showing which pane a command writes and how
    // often.
    QSignalSpy resultChanges(pane("txtResultado"), &controls::TextBox::Change);
    QSignalSpy sourceChanges(pane("txtOrigen"), &controls::TextBox::Change);
    button("cmdEncriptar")->click();
    EXPECT_EQ(pane("txtResultado")->text(), cipher::encryptText(plain));
    EXPECT_EQ(resultChanges.count(), 2);  // emptied, then filled
    EXPECT_EQ(sourceChanges.count(), 0);
    // The ciphertext must really hold a NUL for the round trip below to prove the pane keeps text
    // past it.
    EXPECT_NE(pane("txtResultado")->text().find('\0'), std::string::npos);

    button("cmdDesencriptar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), plain);  // the NUL does not cut the text
    // Decrypting writes only the source pane, emptying then filling it: its count goes from 0 to 2
    // while the result pane stays at 2.
    EXPECT_EQ(sourceChanges.count(), 2);
    EXPECT_EQ(resultChanges.count(), 2);
}

TEST_F(MainWindowTest, FullPaneEncryptsAndEveryCodeComesBack) {
    std::string plain;
    while (plain.size() < 7000) plain += allCodes();
    // Cut back to exactly 7,000, the most a pane holds, so encryption and decryption are tested at
    // full size.
    plain.resize(7000);
    pane("txtOrigen")->setText(plain);
    button("cmdEncriptar")->click();
    EXPECT_EQ(pane("txtResultado")->text().size(), 7000u);
    EXPECT_EQ(frame("fraResultado")->title(), ResultadoPrefix + "7000" + Suffix);
    // With the source emptied first, the text found there afterwards can only have come from
    // decrypting.
    pane("txtOrigen")->setText("");
    button("cmdDesencriptar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), plain);
}

TEST_F(MainWindowTest, ClearEmptiesBothPanesAndResetsThem) {
    pane("txtOrigen")->setText("uno");
    pane("txtResultado")->setText("dos");
    // The focus sits on Limpiar before the click, so the last check shows that clearing leaves it
    // there rather than moving it to a pane.
    button("cmdLimpiar")->setFocus();
    button("cmdLimpiar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), "");
    EXPECT_EQ(pane("txtResultado")->text(), "");
    EXPECT_EQ(frame("fraOrigen")->title(), QStringLiteral("Texto Original"));
    EXPECT_EQ(frame("fraResultado")->title(), QStringLiteral("Texto Encriptado"));
    EXPECT_FALSE(item("mnuGuardaOriginal")->isEnabled());
    EXPECT_FALSE(item("mnuGuardarEncriptado")->isEnabled());
    EXPECT_TRUE(button("cmdLimpiar")->hasFocus());
}
