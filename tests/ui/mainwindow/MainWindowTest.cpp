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
    EXPECT_EQ(window->fraOrigen->title(), QStringLiteral("Texto Original"));
    EXPECT_EQ(window->fraResultado->title(), QStringLiteral("Texto Encriptado"));
    EXPECT_FALSE(window->mnuGuardaOriginal->isEnabled());
    EXPECT_FALSE(window->mnuGuardarEncriptado->isEnabled());
    EXPECT_TRUE(window->txtOrigen->hasFocus());
    EXPECT_EQ(window->txtOrigen->geometry(), QRect(8, 16, 393, 153));
    EXPECT_EQ(window->cmdSalir->geometry(), QRect(288, 16, 81, 33));
    EXPECT_EQ(window->fraOrigen2->geometry(), QRect(64, 176, 297, 33));
    EXPECT_EQ(window->lblAcerca->pos(), QPoint(8, 475));
    EXPECT_EQ(window->lblAcerca->cursor().hotSpot(), QPoint(6, 0));

    QStringList menu;
    for (QAction* action : window->mnuArchivo->actions()) menu << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(menu, (QStringList{"Guardar texto &Original", "Guardar texto &Encriptado", "-", "&Abrir Texto Original",
                                 "A&brir Texto Encriptado", "-", "&Salir"}));
    EXPECT_EQ(window->mnuAcerca->text(), QStringLiteral("&Acerca de..."));
    for (QAction* action : window->findChildren<QAction*>()) EXPECT_TRUE(action->shortcut().isEmpty());
}

TEST_F(MainWindowTest, TabVisitsTheControlsInOrder) {
    const QWidget* expected[] = {window->txtResultado,    window->cmdEncriptar, window->cmdDesencriptar,
                                 window->cmdLimpiar,      window->cmdSalir,     window->cmdCopiar,
                                 window->cmdSeleccionar,  window->cmdPegar,     window->cmdCortar,
                                 window->cmdCortar2,      window->cmdPegar2,    window->cmdSeleccionar2,
                                 window->cmdCopiar2,      window->txtOrigen};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, CounterCaptionAndSaveItemFollowThePane) {
    typeText(window->txtOrigen, QStringLiteral("a"));
    EXPECT_EQ(window->fraOrigen->title(), OrigenPrefix + "1" + Suffix);
    EXPECT_TRUE(window->mnuGuardaOriginal->isEnabled());

    typeKey(window->txtOrigen, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(window->fraOrigen->title(), OrigenPrefix + "3" + Suffix);

    typeKey(window->txtOrigen, Qt::Key_Backspace, QStringLiteral("\b"));
    typeKey(window->txtOrigen, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(window->fraOrigen->title(), QStringLiteral("Texto Original"));
    EXPECT_FALSE(window->mnuGuardaOriginal->isEnabled());

    window->txtResultado->setText(std::string(1234, 'x'));
    EXPECT_EQ(window->fraResultado->title(), ResultadoPrefix + "1234" + Suffix);
    EXPECT_TRUE(window->mnuGuardarEncriptado->isEnabled());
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
    TextBox* pane = window->txtResultado;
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
    window->txtOrigen->setText(std::string(7000, 'a'));
    window->txtOrigen->setFocus();
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("No"), &seen);
    QTest::keyClick(window->txtOrigen, Qt::Key_Escape);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("¿Seguro que desea salir?"));
    EXPECT_EQ(seen.title, QStringLiteral("Confirmar"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Sí"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->txtOrigen->text().size(), 7000u);
}

TEST_F(MainWindowTest, EveryWayOfClosingAsksAndOnlyYesCloses) {
    window->txtOrigen->setText("texto");
    const std::function<void()> ways[] = {
        [&] { window->cmdSalir->click(); },
        [&] { window->mnuSalir->trigger(); },
        [&] { window->close(); },  // the close box and Alt+F4 arrive as a close request
        [&] { QTest::keyClick(window->cmdEncriptar, Qt::Key_Escape); },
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
        EXPECT_EQ(window->txtOrigen->text(), "texto");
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
        {window->cmdEncriptar, window->txtOrigen, QStringLiteral("La casilla de Texto Original no puede estar en blanco")},
        {window->cmdDesencriptar, window->txtResultado,
         QStringLiteral("La casilla de Texto Encriptado no puede estar en blanco")},
    };
    window->txtResultado->setText("sin tocar");
    for (const auto& c : cases) {
        c.pane->setText("");
        window->cmdLimpiar->setFocus();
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
    window->txtOrigen->setText(" ");
    window->cmdEncriptar->click();
    EXPECT_EQ(window->txtResultado->text(), cipher::encryptText(" "));
}

TEST_F(MainWindowTest, EncryptAndDecryptWriteTheOtherPaneEmptiedFirst) {
    const std::string plain = "Hola, Ñandú\r\n\tfin»";  // » encrypts to NUL
    window->txtOrigen->setText(plain);
    window->txtResultado->setText("viejo");

    QSignalSpy resultChanges(window->txtResultado, &TextBox::Change);
    QSignalSpy sourceChanges(window->txtOrigen, &TextBox::Change);
    window->cmdEncriptar->click();
    EXPECT_EQ(window->txtResultado->text(), cipher::encryptText(plain));
    EXPECT_EQ(resultChanges.count(), 2);  // emptied, then filled
    EXPECT_EQ(sourceChanges.count(), 0);
    EXPECT_NE(window->txtResultado->text().find('\0'), std::string::npos);

    window->cmdDesencriptar->click();
    EXPECT_EQ(window->txtOrigen->text(), plain);  // the NUL does not cut the text
    EXPECT_EQ(sourceChanges.count(), 2);
    EXPECT_EQ(resultChanges.count(), 2);
}

TEST_F(MainWindowTest, FullPaneEncryptsAndEveryCodeComesBack) {
    std::string plain;
    while (plain.size() < 7000) plain += allCodes();
    plain.resize(7000);
    window->txtOrigen->setText(plain);
    window->cmdEncriptar->click();
    EXPECT_EQ(window->txtResultado->text().size(), 7000u);
    EXPECT_EQ(window->fraResultado->title(), ResultadoPrefix + "7000" + Suffix);
    window->txtOrigen->setText("");
    window->cmdDesencriptar->click();
    EXPECT_EQ(window->txtOrigen->text(), plain);
}

TEST_F(MainWindowTest, ClearEmptiesBothPanesAndResetsThem) {
    window->txtOrigen->setText("uno");
    window->txtResultado->setText("dos");
    window->cmdLimpiar->setFocus();
    window->cmdLimpiar->click();
    EXPECT_EQ(window->txtOrigen->text(), "");
    EXPECT_EQ(window->txtResultado->text(), "");
    EXPECT_EQ(window->fraOrigen->title(), QStringLiteral("Texto Original"));
    EXPECT_EQ(window->fraResultado->title(), QStringLiteral("Texto Encriptado"));
    EXPECT_FALSE(window->mnuGuardaOriginal->isEnabled());
    EXPECT_FALSE(window->mnuGuardarEncriptado->isEnabled());
    EXPECT_TRUE(window->cmdLimpiar->hasFocus());
}
