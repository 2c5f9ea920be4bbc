#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <utility>
#include <vector>

#include "accessibility/AccessibleObjects.h"
#include "accessibility/Announcer.h"
#include "accessibility/QuietCaret.h"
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
        accessibility::setDecorative(*torch);
        accessibility::setDecorative(*icon);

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
        EXPECT_EQ(accessibility::withoutAccessKeyMarkers(QString::fromUtf8(caption)), QString::fromUtf8(read)) << caption;
}

namespace {

// The events that reach the handler in place before the program's own: the screen reader's side.
std::vector<std::pair<QAccessible::Event, QObject*>>* delivered = nullptr;
void recordDelivered(QAccessibleEvent* event) { delivered->push_back({event->type(), event->object()}); }

// Hands an event to the handler in place now, as Qt does with every event while a screen reader
// listens (the offscreen platform has none, so Qt itself hands out nothing here).
void send(QAccessibleEvent&& event) {
    const QAccessible::UpdateHandler now = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(now);
    now(&event);
}

}  // namespace

// While a box is updated, screen readers are not told of its caret and selection moves; everything
// else, and every other widget's moves, go on; an inner one quiets its own box until it ends, and
// the handler before is back at the end.
TEST(Accessibility, AQuietCaretKeepsOnlyThatBoxsCaretMovesFromScreenReaders) {
    QPlainTextEdit box, other;
    std::vector<std::pair<QAccessible::Event, QObject*>> seen;
    delivered = &seen;
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(recordDelivered);
    {
        const accessibility::QuietCaret quiet(box);
        send(QAccessibleTextCursorEvent(&box, 3));
        send(QAccessibleTextSelectionEvent(&box, 1, 2));
        send(QAccessibleTextInsertEvent(&box, 0, QStringLiteral("x")));
        send(QAccessibleTextCursorEvent(&other, 1));
        {
            const accessibility::QuietCaret inner(other);
            send(QAccessibleTextCursorEvent(&other, 2));
        }
        send(QAccessibleTextCursorEvent(&other, 3));
    }
    send(QAccessibleTextCursorEvent(&box, 4));
    EXPECT_EQ(seen, (std::vector<std::pair<QAccessible::Event, QObject*>>{{QAccessible::TextInserted, &box},
                                                                          {QAccessible::TextCaretMoved, &other},
                                                                          {QAccessible::TextCaretMoved, &other},
                                                                          {QAccessible::TextCaretMoved, &box}}));
    EXPECT_EQ(QAccessible::installUpdateHandler(before), &recordDelivered);
    delivered = nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 a message appears as the window's notification: one object for all its messages,
// in its client area, named with the last one, heard as the program's own and listed nowhere.
TEST(Accessibility, MessagesAppearAsTheWindowsNotification) {
    QMainWindow main;
    main.setCentralWidget(new QWidget);
    auto* button = new QPushButton(QStringLiteral("Encriptar"), main.centralWidget());
    QDialog dialog;
    auto* copy = new QPushButton(QStringLiteral("Copiar"), &dialog);
    for (const auto& [source, host] : {std::pair<QWidget*, QWidget*>{button, main.centralWidget()},
                                       std::pair<QWidget*, QWidget*>{copy, &dialog}}) {
        accessibility::Announcer::screenReader().announce(*source, QStringLiteral("primero"));
        accessibility::Announcer::screenReader().announce(*source, QStringLiteral("segundo"));
        QList<QWidget*> notices;
        for (QWidget* child : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child != source) notices << child;
        ASSERT_EQ(notices.size(), 1);
        QWidget* notice = notices.first();
        EXPECT_TRUE(notice->isVisible() || !host->isVisible());
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(notice);
        EXPECT_EQ(heard->role(), QAccessible::Notification);
        EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("segundo"));
        EXPECT_EQ(heard->parent(), QAccessible::queryAccessibleInterface(qApp));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(host);
        EXPECT_EQ(window->indexOfChild(heard), -1);
        EXPECT_EQ(window->childCount(), 1);  // the button alone
    }
}
#endif
