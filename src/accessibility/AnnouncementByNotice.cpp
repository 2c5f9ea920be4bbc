#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "accessibility/AccessibleObjects.h"
#include "accessibility/Announcer.h"

// Qt before 6.8 has no announcements: the message goes out as a notification of the window.
namespace accessibility {

namespace {

// The hidden object that carries a message. It has no size and takes neither the mouse nor the
// focus; screen readers see a notification named with the message. Its host is a plain widget or
// a dialog, whose accessible objects leave decorative children out: it is never listed there.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget* parent) : QWidget(parent) {
        setGeometry(0, 0, 0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        setDecorative(*this);
    }
};

class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? widget()->accessibleName() : QString();
    }

    // It belongs to the program rather than to a window, so that a screen reader says the message
    // alone, without the window's name and description before it. The program does not list it
    // among its windows either: only its appearance is heard.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
    auto* notice = qobject_cast<Notice*>(object);
    return notice ? new AccessibleNotice(notice) : nullptr;
}

// The window's notice, made with its first message, in the window's client area.
Notice& noticeOf(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    QWidget* host = &window;
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->centralWidget()) host = main->centralWidget();
    if (auto* notice = host->findChild<Notice*>(QString(), Qt::FindDirectChildrenOnly)) return *notice;
    return *new Notice(host);
}

class WindowNotices : public Announcer {
public:
    void announce(QWidget& source, const QString& message) override {
        Notice& notice = noticeOf(*source.window());
        notice.hide();
        notice.setAccessibleName(message);
        notice.show();
    }
};

}  // namespace

Announcer& Announcer::screenReader() {
    static WindowNotices announcer;
    return announcer;
}

void describeChange(QWidget& control, const QString& description, Announcer& announcer) {
    control.setAccessibleDescription(description);
    if (control.hasFocus() && !description.isEmpty()) announcer.announce(control, description);
}

}  // namespace accessibility

#include "AnnouncementByNotice.moc"
