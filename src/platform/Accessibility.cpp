#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>
#include <QList>
#include <QWidget>

namespace platform {
namespace {

const char* const DecorativeProperty = "velnoraDecorative";

bool isDecorative(const QAccessibleInterface* child) {
    return child->object() && child->object()->property(DecorativeProperty).toBool();
}

// A widget that lists its children as Qt does, without the decorative ones. Whether a child is
// decorative is asked each time, so a picture marked after the window's accessible object was made
// is left out too.
class WithoutDecorations : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(listed().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = listed();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(listed().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> listed() const {
        QList<QAccessibleInterface*> children;
        for (int i = 0, all = QAccessibleWidget::childCount(); i < all; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !isDecorative(child)) children.append(child);
        }
        return children;
    }
};

// Stands in for Qt's own object of a dialog (role Dialog) and of a plain widget (role Client), the
// classes that hold the decorative pictures; any other class keeps Qt's.
QAccessibleInterface* withoutDecorations(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("QDialog")) return new WithoutDecorations(widget, QAccessible::Dialog);
    if (className == QLatin1String("QWidget")) return new WithoutDecorations(widget, QAccessible::Client);
    return nullptr;
}

}  // namespace

void hideDecorations() {
    static const bool installed = [] {
        QAccessible::installFactory(withoutDecorations);
        return true;
    }();
    Q_UNUSED(installed);
}

QString withoutAccessKeyMarkers(const QString& caption) {
    QString read;
    read.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            read += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            read += u'&';
            ++i;
        }
    }
    return read;
}

void setDecorative(QWidget& picture) { picture.setProperty(DecorativeProperty, true); }

}  // namespace platform
