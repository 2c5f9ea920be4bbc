/*
 * Gives ClickableLabel its link behaviour. The mouse and key handlers emit clicked(), and
 * paintEvent adds a focus frame. An accessibility factory, installed by the first label
 * constructed, presents each ClickableLabel to assistive tools as an AccessibleLink. Its press
 * action queues clicked() for the event loop instead of emitting it inside the call.
 */
#include "controls/ClickableLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLatin1String>
#include <QMetaObject>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionFocusRect>

namespace controls {

namespace {

// A link for assistive tools: its accessible name, the link role and a press action.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    // The press action comes first, ahead of the widget's own actions.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    // The press comes through the accessibility bus, which waits for the call to return: the
    // click runs after it, since it may open a modal window.
    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Queued, so the accessibility call returns before any slot runs.
        QMetaObject::invokeMethod(static_cast<ClickableLabel*>(widget()), &ClickableLabel::clicked, Qt::QueuedConnection);
    }
};

QAccessibleInterface* linkFactory(const QString& className, QObject* object) {
    // The class name must match exactly, so a subclass with its own Q_OBJECT falls through. The
    // cast then confirms the object. nullptr leaves the object to the other factories.
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()))
        if (auto* label = qobject_cast<ClickableLabel*>(object)) return new AccessibleLink(label);
    return nullptr;
}

void installLinkFactory() {
    // A function-local static is initialized once, so the factory is installed once however many
    // labels are built.
    static const bool installed = [] {
        QAccessible::installFactory(linkFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) { installLinkFactory(); }

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { installLinkFactory(); }

// Accepting the press keeps it from reaching the parent; the click waits for the release.
void ClickableLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release outside the label emits nothing, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space) {
        event->accept();
        emit clicked();
        return;
    }
    // Every other key goes to QLabel, which passes it on toward the window.
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace controls
