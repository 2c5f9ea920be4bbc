#include "mainwindow/SpokenCount.h"

#include <QEvent>

#include "accessibility/Announcer.h"
#include "controls/TextBox.h"

namespace mainwindow {

namespace {

const QString CountPrefix = QStringLiteral("Cantidad Caracteres: ");
const QString CountSuffix = QStringLiteral("   (ENTER equivale a 2 caracteres).");

}  // namespace

SpokenCount::SpokenCount(controls::TextBox& pane, accessibility::Announcer& announcer)
    : QObject(&pane), pane_(pane), announcer_(announcer) {
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &SpokenCount::describe);
    pane_.installEventFilter(this);
}

QString SpokenCount::description(std::size_t count) {
    return count == 0 ? QString() : CountPrefix + QString::number(count) + CountSuffix;
}

void SpokenCount::changed() {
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
    const QString now = description(pane_.text().size());
    if (now != pane_.accessibleDescription()) accessibility::describeChange(pane_, now, announcer_);
}

}  // namespace mainwindow
