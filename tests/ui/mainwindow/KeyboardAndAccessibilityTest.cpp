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
#include <vector>

#include "cipher/TextCipher.h"
#include "mainwindow/frmVelnora.h"
#include "support/AccessibleTree.h"
#include "support/KeyInput.h"
#include "support/mainwindow/MainWindowFixture.h"

namespace {

const AccessibleNode* byName(const std::vector<AccessibleNode>& nodes, const QString& name) {
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const AccessibleNode& n) { return n.name == name; });
    return found == nodes.end() ? nullptr : &*found;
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
    std::vector<AccessibleNode> tree = accessibleTree(window.get());
    const AccessibleNode* source = byName(tree, QStringLiteral("Texto Original"));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->role, QAccessible::EditableText);
    EXPECT_EQ(source->description,
              QStringLiteral("Texto Original  -  Cantidad Caracteres: 4   (ENTER equivale a 2 caracteres)."));

    const AccessibleNode* encrypt = byName(tree, QStringLiteral("Encriptar"));
    ASSERT_NE(encrypt, nullptr);
    ASSERT_TRUE(pressAccessible(*encrypt));  // the press shows, then clicks
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane("txtResultado")->text() == cipher::encryptText("Hola"); }));
}
