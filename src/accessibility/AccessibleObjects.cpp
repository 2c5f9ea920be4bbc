#include "accessibility/AccessibleObjects.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLatin1String>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace accessibility {
namespace {

const char* const DecorativeProperty = "velnoraDecorative";
const char* const CaptionHeardInsideProperty = "velnoraCaptionHeardInside";
const char* const DescribesWindowProperty = "velnoraDescribesWindow";

bool hasFlag(const QObject* object, const char* property) { return object && object->property(property).toBool(); }

bool isDecorative(const QAccessibleInterface* child) { return hasFlag(child->object(), DecorativeProperty); }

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

// A frame heard as a grouping without a name.
class UnnamedGroup : public QAccessibleWidget {
public:
    explicit UnnamedGroup(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? QString() : QAccessibleWidget::text(kind);
    }
};

// A label that says its text and that it describes its window.
class DescribingLabel : public QAccessibleWidget {
public:
    explicit DescribingLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    // A pair says what the other object is to this one: the window is described by the label.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        constexpr QAccessible::Relation window = QAccessible::Described;
#else
        constexpr QAccessible::Relation window = QAccessible::Labelled;  // the nearest that Qt has
#endif
        if (match & window) found.append({QAccessible::queryAccessibleInterface(widget()->window()), window});
        return found;
    }
};

// Stands in for Qt's own object of a dialog (role Dialog) and of a plain widget (role Client), the
// classes that hold the decorative pictures, of the frames and of the labels marked above; any
// other class keeps Qt's.
QAccessibleInterface* programsOwn(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("QDialog")) return new WithoutDecorations(widget, QAccessible::Dialog);
    if (className == QLatin1String("QWidget")) return new WithoutDecorations(widget, QAccessible::Client);
    if (className == QLatin1String("QGroupBox") && hasFlag(object, CaptionHeardInsideProperty))
        return new UnnamedGroup(widget);
    if (className == QLatin1String("QLabel") && hasFlag(object, DescribesWindowProperty))
        return new DescribingLabel(static_cast<QLabel*>(widget));
    return nullptr;
}

}  // namespace

void installAccessibleObjects() {
    static const bool installed = [] {
        QAccessible::installFactory(programsOwn);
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

void setCaptionHeardInside(QGroupBox& frame) { frame.setProperty(CaptionHeardInsideProperty, true); }

void describeWindowBy(QWidget& window, std::initializer_list<QLabel*> labels) {
    QStringList texts;
    for (QLabel* label : labels) {
        label->setProperty(DescribesWindowProperty, true);
        if (!label->text().isEmpty()) texts << label->text();
    }
    window.setAccessibleDescription(texts.join(u'\n'));
}

}  // namespace accessibility
