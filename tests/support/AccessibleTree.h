#pragma once
// What assistive tools see of a window: every element below it in the accessibility tree, as Qt
// hands it to the AT-SPI bus.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QObject>
#include <QString>
#include <vector>

struct AccessibleNode {
    QAccessible::Role role;
    QString name;
    QString description;
    QObject* object;
    QAccessibleInterface* interface;
};

inline void collectAccessible(QAccessibleInterface* parent, std::vector<AccessibleNode>& nodes) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child) continue;
        nodes.push_back({child->role(), child->text(QAccessible::Name), child->text(QAccessible::Description),
                         child->object(), child});
        collectAccessible(child, nodes);
    }
}

inline std::vector<AccessibleNode> accessibleTree(QObject* window) {
    std::vector<AccessibleNode> nodes;
    collectAccessible(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

// Presses an element through its accessible action, as a screen reader does.
inline bool pressAccessible(const AccessibleNode& node) {
    QAccessibleActionInterface* actions = node.interface->actionInterface();
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}
