#include "accessibility/QuietCaret.h"

#include <QAccessible>
#include <QObject>
#include <QWidget>

namespace accessibility {
namespace {

// The widget whose caret moves are kept quiet, and the handler of accessibility events that was
// in place before (Qt's own when null).
QObject* quietCaretOf = nullptr;
QAccessible::UpdateHandler handlerBefore = nullptr;

// Passes every event but the quiet widget's caret and selection moves on to the handler before
// it. Qt's own handler has no name to call it by: it is put back for the event's second delivery
// (which repeats only Qt's bookkeeping of table models, which a text box sends none of).
void withoutQuietCaretMoves(QAccessibleEvent* event) {
    const auto type = event->type();
    if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) &&
        event->object() == quietCaretOf)
        return;
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(withoutQuietCaretMoves);
}

}  // namespace

// An inner one (a box updated while another is) quiets its own widget until it ends.
QuietCaret::QuietCaret(QWidget& widget) : outer_(quietCaretOf) {
    quietCaretOf = &widget;
    if (!outer_) handlerBefore = QAccessible::installUpdateHandler(withoutQuietCaretMoves);
}

QuietCaret::~QuietCaret() {
    quietCaretOf = outer_;
    if (!outer_) QAccessible::installUpdateHandler(handlerBefore);
}

}  // namespace accessibility
