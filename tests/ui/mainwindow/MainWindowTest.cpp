#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "cipher/TextCipher.h"
#include "platform/ClickableLabel.h"
#include "support/KeyInput.h"
#include "support/TextHelpers.h"
#include "ui/mainwindow/MainWindowFixture.h"

namespace {
const QString Suffix = QStringLiteral("   (ENTER equivale a 2 caracteres).");
const QString OrigenPrefix = QStringLiteral("Texto Original  -  Cantidad Caracteres: ");
const QString ResultadoPrefix = QStringLiteral("Texto Encriptado  -  Cantidad Caracteres: ");
const QString LimitText = QStringLiteral("Has llegado a 7,000 caracteres y es lo máximo que se puede.");
}  // namespace

TEST_F(MainWindowTest, StartsEmptyWithDesignCaptionsAndLayout) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velnora"));
    EXPECT_EQ(window->centralWidget()->size(), QSize(425, 495));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // cannot be resized
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(fraOrigen->title(), QStringLiteral("Texto Original"));
    EXPECT_EQ(fraResultado->title(), QStringLiteral("Texto Encriptado"));
    EXPECT_FALSE(mnuGuardaOriginal->isEnabled());
    EXPECT_FALSE(mnuGuardarEncriptado->isEnabled());
    EXPECT_TRUE(txtOrigen->hasFocus());
    EXPECT_EQ(txtOrigen->geometry(), QRect(8, 16, 393, 153));
    EXPECT_EQ(cmdSalir->geometry(), QRect(288, 16, 81, 33));
    EXPECT_EQ(fraOrigen2->geometry(), QRect(64, 176, 297, 33));
    EXPECT_EQ(lblAcerca->pos(), QPoint(8, 475));
    EXPECT_EQ(lblAcerca->cursor().hotSpot(), QPoint(6, 0));

    QStringList menu;
    for (QAction* action : mnuArchivo->actions()) menu << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(menu, (QStringList{"Guardar texto &Original", "Guardar texto &Encriptado", "-", "&Abrir Texto Original",
                                 "A&brir Texto Encriptado", "-", "&Salir"}));
    EXPECT_EQ(mnuAcerca->text(), QStringLiteral("&Acerca de..."));
    for (QAction* action : window->findChildren<QAction*>()) EXPECT_TRUE(action->shortcut().isEmpty());
}

TEST_F(MainWindowTest, TabVisitsTheControlsInOrder) {
    const QWidget* expected[] = {txtResultado,    cmdEncriptar, cmdDesencriptar,
                                 cmdLimpiar,      cmdSalir,     cmdCopiar,
                                 cmdSeleccionar,  cmdPegar,     cmdCortar,
                                 cmdCortar2,      cmdPegar2,    cmdSeleccionar2,
                                 cmdCopiar2,      txtOrigen};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, CounterCaptionAndSaveItemFollowThePane) {
    typeText(txtOrigen, QStringLiteral("a"));
    EXPECT_EQ(fraOrigen->title(), OrigenPrefix + "1" + Suffix);
    EXPECT_TRUE(mnuGuardaOriginal->isEnabled());

    typeKey(txtOrigen, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(fraOrigen->title(), OrigenPrefix + "3" + Suffix);

    typeKey(txtOrigen, Qt::Key_Backspace, QStringLiteral("\b"));
    typeKey(txtOrigen, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(fraOrigen->title(), QStringLiteral("Texto Original"));
    EXPECT_FALSE(mnuGuardaOriginal->isEnabled());

    txtResultado->setText(std::string(1234, 'x'));
    EXPECT_EQ(fraResultado->title(), ResultadoPrefix + "1234" + Suffix);
    EXPECT_TRUE(mnuGuardarEncriptado->isEnabled());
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
    TextBox* pane = txtResultado;
    pane->setFocus();

    pane->setText(std::string(6999, 'a'));
    pane->moveCursor(QTextCursor::End);
    typeText(pane, QStringLiteral("z"));  // the 7000th is accepted
    EXPECT_EQ(pane->text().size(), 7000u);

    pane->selectAll();
    for (const auto& c : refused) {
        ModalScript script;
        BoxSeen seen;
        script.answerBox(QStringLiteral("Aceptar"), &seen);
        typeKey(pane, c.key, c.text, c.mods);
        ASSERT_TRUE(seen.shown) << c.key;
        EXPECT_EQ(seen.title, QStringLiteral("Máximo Permitido"));
        EXPECT_EQ(seen.text, LimitText);
        EXPECT_EQ(pane->text().size(), 7000u);
        EXPECT_EQ(pane->selLength(), 7000);  // not even the selection is touched
    }

    pane->moveCursor(QTextCursor::End);
    typeKey(pane, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(pane->text().size(), 6999u);
}

TEST_F(MainWindowTest, EscapeAsksToExitEvenAtTheLimit) {
    txtOrigen->setText(std::string(7000, 'a'));
    txtOrigen->setFocus();
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("No"), &seen);
    QTest::keyClick(txtOrigen, Qt::Key_Escape);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("¿Seguro que desea salir?"));
    EXPECT_EQ(seen.title, QStringLiteral("Confirmar"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Sí"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(txtOrigen->text().size(), 7000u);
}

TEST_F(MainWindowTest, EveryWayOfClosingAsksAndOnlyYesCloses) {
    txtOrigen->setText("texto");
    const std::function<void()> ways[] = {
        [&] { cmdSalir->click(); },
        [&] { mnuSalir->trigger(); },
        [&] { window->close(); },  // the close box and Alt+F4 arrive as a close request
        [&] { QTest::keyClick(cmdEncriptar, Qt::Key_Escape); },
        [&] { window->endForSession(); },
    };
    for (const auto& closeWay : ways) {
        QApplication::setActiveWindow(window.get());  // back from the previous box
        ModalScript script;
        BoxSeen seen;
        script.answerBox(QStringLiteral("No"), &seen);
        closeWay();
        ASSERT_TRUE(seen.shown) << &closeWay - ways;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(txtOrigen->text(), "texto");
    }
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("Sí"), &seen);
    EXPECT_TRUE(window->endForSession());
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, EmptyPanesAreRefusedWithTheirMessageAndFocus) {
    struct Case { QPushButton* button; TextBox* pane; QString text; };
    const Case cases[] = {
        {cmdEncriptar, txtOrigen, QStringLiteral("La casilla de Texto Original no puede estar en blanco")},
        {cmdDesencriptar, txtResultado,
         QStringLiteral("La casilla de Texto Encriptado no puede estar en blanco")},
    };
    txtResultado->setText("sin tocar");
    for (const auto& c : cases) {
        c.pane->setText("");
        cmdLimpiar->setFocus();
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
    txtOrigen->setText(" ");
    cmdEncriptar->click();
    EXPECT_EQ(txtResultado->text(), cipher::encryptText(" "));
}

TEST_F(MainWindowTest, EncryptAndDecryptWriteTheOtherPaneEmptiedFirst) {
    const std::string plain = "Hola, Ñandú\r\n\tfin»";  // » encrypts to NUL
    txtOrigen->setText(plain);
    txtResultado->setText("viejo");

    QSignalSpy resultChanges(txtResultado, &TextBox::Change);
    QSignalSpy sourceChanges(txtOrigen, &TextBox::Change);
    cmdEncriptar->click();
    EXPECT_EQ(txtResultado->text(), cipher::encryptText(plain));
    EXPECT_EQ(resultChanges.count(), 2);  // emptied, then filled
    EXPECT_EQ(sourceChanges.count(), 0);
    EXPECT_NE(txtResultado->text().find('\0'), std::string::npos);

    cmdDesencriptar->click();
    EXPECT_EQ(txtOrigen->text(), plain);  // the NUL does not cut the text
    EXPECT_EQ(sourceChanges.count(), 2);
    EXPECT_EQ(resultChanges.count(), 2);
}

TEST_F(MainWindowTest, FullPaneEncryptsAndEveryCodeComesBack) {
    std::string plain;
    while (plain.size() < 7000) plain += allCodes();
    plain.resize(7000);
    txtOrigen->setText(plain);
    cmdEncriptar->click();
    EXPECT_EQ(txtResultado->text().size(), 7000u);
    EXPECT_EQ(fraResultado->title(), ResultadoPrefix + "7000" + Suffix);
    txtOrigen->setText("");
    cmdDesencriptar->click();
    EXPECT_EQ(txtOrigen->text(), plain);
}

TEST_F(MainWindowTest, ClearEmptiesBothPanesAndResetsThem) {
    txtOrigen->setText("uno");
    txtResultado->setText("dos");
    cmdLimpiar->setFocus();
    cmdLimpiar->click();
    EXPECT_EQ(txtOrigen->text(), "");
    EXPECT_EQ(txtResultado->text(), "");
    EXPECT_EQ(fraOrigen->title(), QStringLiteral("Texto Original"));
    EXPECT_EQ(fraResultado->title(), QStringLiteral("Texto Encriptado"));
    EXPECT_FALSE(mnuGuardaOriginal->isEnabled());
    EXPECT_FALSE(mnuGuardarEncriptado->isEnabled());
    EXPECT_TRUE(cmdLimpiar->hasFocus());
}
