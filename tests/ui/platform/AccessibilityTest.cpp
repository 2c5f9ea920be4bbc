#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <utility>
#include <vector>

#include "platform/Accessibility.h"
#include "support/AccessibleTree.h"

// A decorative picture is left out of the tree whether Qt made the window's accessible object
// before the picture was marked (as Qt 6.8 does when the title is set) or only afterwards, in a
// dialog and in a plain widget inside it; the children that stay keep their places.
TEST(Accessibility, DecorationsStayOutHoweverEarlyTheWindowWasAskedFor) {
    for (const bool askedFirst : {true, false}) {
        SCOPED_TRACE(askedFirst ? "asked for before the marks" : "asked for after the marks");
        QDialog dialog;
        if (askedFirst) {
            ASSERT_NE(QAccessible::queryAccessibleInterface(&dialog), nullptr);
        }
        dialog.setWindowTitle(QStringLiteral("Acerca de ..."));
        auto* torch = new QLabel(&dialog);
        auto* ok = new QPushButton(QStringLiteral("Aceptar"), &dialog);
        auto* panel = new QWidget(&dialog);
        if (askedFirst) {
            ASSERT_NE(QAccessible::queryAccessibleInterface(panel), nullptr);
        }
        auto* icon = new QLabel(panel);
        auto* copy = new QPushButton(QStringLiteral("Copiar"), panel);
        platform::setDecorative(*torch);
        platform::setDecorative(*icon);

        const std::vector<AccessibleNode> tree = accessibleTree(&dialog);
        std::vector<QObject*> heard;
        for (const AccessibleNode& node : tree) heard.push_back(node.object);
        EXPECT_EQ(heard, (std::vector<QObject*>{ok, panel, copy}));

        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        for (const AccessibleNode& node : tree) {
            QAccessibleInterface* parent = node.interface->parent();
            EXPECT_EQ(parent->child(parent->indexOfChild(node.interface)), node.interface);
        }
        EXPECT_EQ(window->indexOfChild(QAccessible::queryAccessibleInterface(torch)), -1);
    }
}

TEST(Accessibility, CaptionsAreReadWithoutTheirAccessKeyMarkers) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Encriptar", "Encriptar"}, {"&C&ortar", "Cortar"}, {"Guardar texto &Encriptado", "Guardar texto Encriptado"},
        {"Sal && pimienta", "Sal & pimienta"}, {"fin&", "fin"}, {"", ""}};
    for (const auto& [caption, read] : cases)
        EXPECT_EQ(platform::withoutAccessKeyMarkers(QString::fromUtf8(caption)), QString::fromUtf8(read)) << caption;
}
