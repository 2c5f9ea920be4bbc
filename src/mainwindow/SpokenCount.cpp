#include "mainwindow/SpokenCount.h"

#include <QEvent>

#include "controls/TextBox.h"
#include "platform/Announcement.h"

namespace mainwindow {

namespace {

const QString CountPrefix = QStringLiteral("Cantidad Caracteres: ");
const QString CountSuffix = QStringLiteral("   (ENTER equivale a 2 caracteres).");

}  // namespace

SpokenCount::SpokenCount(controls::TextBox& pane) : QObject(&pane), pane_(pane) {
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
    if (now != pane_.accessibleDescription()) platform::describeChange(pane_, now);
}

}  // namespace mainwindow
