#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

namespace accessibility {
namespace {

const char* const DecorativeProperty = "velnoraDecorative";
const char* const HasDecorationsProperty = "velnoraHasDecorations";

bool isDecorative(const QObject* object) { return object->property(DecorativeProperty).toBool(); }

// A widget whose children are listed without the decorative ones.
class WithoutDecorations : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(listed().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = listed();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(listed().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> listed() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !isDecorative(child)) children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* decoratedWidgets(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(HasDecorationsProperty).toBool()) return nullptr;
    const QAccessible::Role role = qobject_cast<QDialog*>(widget)       ? QAccessible::Dialog
                                   : widget->isWindow()                ? QAccessible::Window
                                                                       : QAccessible::Client;
    return new WithoutDecorations(widget, role);
}

}  // namespace

QString withoutMarkers(const QString& caption) {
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

void setDecorative(QWidget& picture) {
    static const bool installed = [] {
        QAccessible::installFactory(decoratedWidgets);
        return true;
    }();
    Q_UNUSED(installed);
    picture.setProperty(DecorativeProperty, true);
    if (QWidget* parent = picture.parentWidget()) parent->setProperty(HasDecorationsProperty, true);
}

}  // namespace accessibility
