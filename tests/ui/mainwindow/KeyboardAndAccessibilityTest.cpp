// The main window as the keyboard and a screen reader reach it, and where it first appears.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "cipher/TextCipher.h"
#include "controls/ButtonTexts.h"
#include "mainwindow/SpokenCount.h"
#include "mainwindow/frmVelnora.h"
#include "support/AccessibleTree.h"
#include "support/KeyInput.h"
#include "support/ModalScript.h"
#include "support/mainwindow/MainWindowFixture.h"

namespace {

const AccessibleNode* byName(const std::vector<AccessibleNode>& nodes, const QString& name) {
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const AccessibleNode& n) { return n.name == name; });
    return found == nodes.end() ? nullptr : &*found;
}

// What is announced when a focused pane's description changes: the description itself before Qt
// 6.8, whose description changes reach screen readers without their text; nothing from 6.8 on.
QStringList announcedWithItsDescription(const QString& description) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return {description};
#else
    Q_UNUSED(description);
    return {};
#endif
}

}  // namespace

TEST_F(MainWindowTest, EnterPressesTheFocusedCommandButton) {
    pane("txtOrigen")->setText("Hola");
    button("cmdEncriptar")->setFocus();
    QTest::keyClick(button("cmdEncriptar"), Qt::Key_Return);
    EXPECT_EQ(pane("txtResultado")->text(), cipher::encryptText("Hola"));

    button("cmdLimpiar")->setFocus();
    QTest::keyClick(button("cmdLimpiar"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pane("txtOrigen")->text(), "");
    EXPECT_EQ(pane("txtResultado")->text(), "");
}

TEST(MainWindowPlacement, IsLaidOutAndCentredBeforeItIsFirstShown) {
    mainwindow::frmVelnora window;
    const QRect beforeShowing = window.geometry();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry(), beforeShowing);  // no second placement once shown
    const QPoint screenCentre = window.screen()->geometry().center();
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screenCentre.x()), 1);
    EXPECT_LE(std::abs(window.frameGeometry().center().y() - screenCentre.y()), 1);
    window.hide();
}

TEST_F(MainWindowTest, ScreenReadersHearEveryButtonByAnUnmarkedNameThatSaysItsPane) {
    const std::vector<AccessibleNode> tree = accessibleTree(window.get());
    QStringList buttons;
    for (const AccessibleNode& node : tree)
        if (node.role == QAccessible::Button) buttons << node.name;
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Copiar Texto Encriptado", "Copiar Texto Original", "Cortar Texto Encriptado",
                                    "Cortar Texto Original", "Desencriptar", "Encriptar", "Limpiar",
                                    "Pegar Texto Encriptado", "Pegar Texto Original", "Salir",
                                    "Seleccionar Texto Encriptado", "Seleccionar Texto Original"}));
    for (const AccessibleNode& node : tree) EXPECT_FALSE(node.name.contains(u'&')) << node.name.toStdString();

    const AccessibleNode* link = byName(tree, QStringLiteral("Acerca"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role, QAccessible::Link);
    ASSERT_NE(byName(tree, QStringLiteral("Portapapeles del Texto Original")), nullptr);
    ASSERT_NE(byName(tree, QStringLiteral("Portapapeles del Texto Encriptado")), nullptr);
}

TEST_F(MainWindowTest, TheCounterIsHeardFromThePaneAndEncriptarIsPressedThroughItsAction) {
    typeText(pane("txtOrigen"), QStringLiteral("Hola"));
    const QString four = QStringLiteral("Cantidad Caracteres: 4   (ENTER equivale a 2 caracteres).");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane("txtOrigen")->accessibleDescription() == four; }));  // typing rests
    std::vector<AccessibleNode> tree = accessibleTree(window.get());
    const AccessibleNode* source = byName(tree, QStringLiteral("Texto Original"));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->role, QAccessible::EditableText);
    EXPECT_EQ(source->description, four);

    const AccessibleNode* encrypt = byName(tree, QStringLiteral("Encriptar"));
    ASSERT_NE(encrypt, nullptr);
    ASSERT_TRUE(pressAccessible(*encrypt));  // the press shows, then clicks
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane("txtResultado")->text() == cipher::encryptText("Hola"); }));
}

// On the way from the window into a pane, a screen reader meets the pane's name and its count once
// each: the frame around the pane, whose caption shows both, is a grouping without a name.
TEST_F(MainWindowTest, APaneAndItsCountAreMetOnceOnTheWayIntoIt) {
    button("cmdLimpiar")->setFocus();  // the panes change without the focus: their descriptions follow at once
    pane("txtOrigen")->setText("Hola\r\n");
    pane("txtResultado")->setText("");
    for (const auto& [name, spoken, described] :
         {std::tuple{"txtOrigen", "Texto Original", "Cantidad Caracteres: 6   (ENTER equivale a 2 caracteres)."},
          std::tuple{"txtResultado", "Texto Encriptado", ""}}) {
        SCOPED_TRACE(name);
        QStringList heard;
        for (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(pane(name)); node; node = node->parent())
            heard << node->text(QAccessible::Name) << node->text(QAccessible::Description);
        const QString all = heard.join(u'|');
        EXPECT_EQ(all.count(QStringLiteral("Cantidad Caracteres")), QString::fromUtf8(described).isEmpty() ? 0 : 1) << all.toStdString();
        EXPECT_EQ(all.count(QString::fromUtf8(spoken)), 1) << all.toStdString();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(pane(name))->text(QAccessible::Description),
                  QString::fromUtf8(described));
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(pane(name))->parent();
        EXPECT_EQ(frame->role(), QAccessible::Grouping);
        EXPECT_EQ(frame->text(QAccessible::Name), QString());
    }
    EXPECT_TRUE(frame("fraOrigen")->title().startsWith(QStringLiteral("Texto Original  -  Cantidad Caracteres: 6 ")));
}

// A screen reader hears each pane's count as its frame's caption shows it after the pane's name,
// for both panes, up to a full pane and back to an empty one, whose caption shows no count.
TEST_F(MainWindowTest, EachPaneSaysTheCountItsCaptionShows) {
    button("cmdLimpiar")->setFocus();  // the panes change without the focus: their descriptions follow at once
    const std::string texts[] = {"a", "Hola\r\n", std::string(7000, 'x'), ""};
    for (const auto& [paneName, frameName, caption] : {std::tuple{"txtOrigen", "fraOrigen", "Texto Original"},
                                                       std::tuple{"txtResultado", "fraResultado", "Texto Encriptado"}}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(paneName) + " holding " + std::to_string(text.size()));
            pane(paneName)->setText(text);
            const QString title = frame(frameName)->title();
            const QString described = pane(paneName)->accessibleDescription();
            if (text.empty()) {
                EXPECT_EQ(title, QString::fromUtf8(caption));
                EXPECT_EQ(described, QString());
            } else {
                EXPECT_EQ(title, QString::fromUtf8(caption) + QStringLiteral("  -  ") + described);
                EXPECT_TRUE(described.contains(QString::number(text.size()))) << described.toStdString();
            }
        }
    }
}

// What a command changes in the other pane is spoken: the written pane's new counter caption, or
// that both panes are empty.
TEST_F(MainWindowTest, TheCommandsSayWhatTheyChanged) {
    pane("txtOrigen")->setText("Hola");
    button("cmdEncriptar")->click();
    button("cmdDesencriptar")->click();
    button("cmdLimpiar")->click();
    EXPECT_EQ(heard.messages,
              (QStringList{QStringLiteral("Texto Encriptado  -  Cantidad Caracteres: 4   (ENTER equivale a 2 caracteres)."),
                           QStringLiteral("Texto Original  -  Cantidad Caracteres: 4   (ENTER equivale a 2 caracteres)."),
                           QStringLiteral("Las casillas de Texto Original y Texto Encriptado quedaron en blanco.")}));
    EXPECT_EQ(heard.sources, (QList<QWidget*>{button("cmdEncriptar"), button("cmdDesencriptar"), button("cmdLimpiar")}));

    // Refused for an empty pane: its "Error!" box says so, nothing else is spoken.
    ModalScript boxes;
    BoxSeen seen;
    boxes.answerBox(controls::OkText, &seen);
    button("cmdEncriptar")->click();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(heard.messages.size(), 3);
}

// While the user types, the pane's description (its count) waits for typing to rest, so that a
// screen reader speaks it once, not at every key; before Qt 6.8, whose description changes reach
// screen readers without their text, it is announced too. A pane that changes without the focus
// (the other pane of Encriptar) has its new description at once, unspoken.
TEST_F(MainWindowTest, TheCountIsSpokenOnceTypingPauses) {
    controls::TextBox* source = pane("txtOrigen");
    ASSERT_TRUE(source->hasFocus());
    const auto described = [&] { return source->accessibleDescription(); };
    const QString six = QStringLiteral("Cantidad Caracteres: 6   (ENTER equivale a 2 caracteres).");
    typeText(source, QStringLiteral("Hola"));
    typeKey(source, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(described(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return described() == six; }));
    EXPECT_EQ(heard.messages, announcedWithItsDescription(six));

    typeKey(source, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(described(), six);
    button("cmdEncriptar")->setFocus();  // leaving before the pause: described at once
    EXPECT_EQ(described(), QStringLiteral("Cantidad Caracteres: 4   (ENTER equivale a 2 caracteres)."));
    const qsizetype spoken = heard.messages.size();
    button("cmdEncriptar")->click();
    EXPECT_EQ(pane("txtResultado")->accessibleDescription(),
              QStringLiteral("Cantidad Caracteres: 4   (ENTER equivale a 2 caracteres)."));
    EXPECT_EQ(heard.messages.size(), spoken + 1);  // Encriptar's own message only
    // Typing again, and waiting for its pause: any count left waiting before would be spoken by then.
    heard.messages.clear();
    source->setFocus();
    typeText(source, QStringLiteral("!"));
    const QString five = QStringLiteral("Cantidad Caracteres: 5   (ENTER equivale a 2 caracteres).");
    ASSERT_TRUE(QTest::qWaitFor([&] { return described() == five; }));
    EXPECT_EQ(heard.messages, announcedWithItsDescription(five));
}
