/*
 * Keeps the pane's description equal to the count its caption shows. A change is described at once
 * when the pane lacks the focus; with the focus it restarts a one-shot timer, so a burst of typing
 * is described once, after its last key.
 */
#include "mainwindow/SpokenCount.h"

#include <QEvent>

#include "accessibility/Announcer.h"
#include "controls/TextBox.h"

namespace mainwindow {

SpokenCount::SpokenCount(controls::TextBox& pane, accessibility::Announcer& announcer)
    : QObject(&pane), pane_(pane), announcer_(announcer) {
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &SpokenCount::describe);
    pane_.installEventFilter(this);
}

void SpokenCount::changed(const QString& shownCount) {
    shownCount_ = shownCount;
    // start restarts a running timer: keys 300 ms apart speak nothing until 1000 ms after the last
    // one.
    if (pane_.hasFocus())
        pause_.start();
    else
        describe();
}

// A pane left before the pause has its description at once, for whenever the focus comes back.
bool SpokenCount::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &pane_ && event->type() == QEvent::FocusOut && pause_.isActive()) describe();
    return QObject::eventFilter(watched, event);
}

void SpokenCount::describe() {
    pause_.stop();
    if (shownCount_ != pane_.accessibleDescription()) accessibility::describeChange(pane_, shownCount_, announcer_);
}

}  // namespace mainwindow
