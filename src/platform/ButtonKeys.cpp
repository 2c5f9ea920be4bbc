/*
 * Makes plain Return or keypad Enter click a focused button through an event filter that the
 * button owns, so the filter goes when the button does.
 */
#include "platform/ButtonKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace platform {
namespace {

class EnterPresses : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Masking the keypad flag lets keypad Enter count as plain; any other modifier leaves the
        // key to the button.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        auto* button = static_cast<QAbstractButton*>(watched);
        if (!enter || !plain || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

}  // namespace

void pressOnEnter(QAbstractButton& button) { button.installEventFilter(new EnterPresses(&button)); }

}  // namespace platform
