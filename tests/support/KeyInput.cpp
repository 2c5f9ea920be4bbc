/*
 * Sends each key synchronously, press then release, so the widget has handled both before the call
 * returns.
 */
#include "support/KeyInput.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

void typeKey(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

void typeText(QWidget* widget, const QString& text) {
    // Each character goes with key code 0 and is carried only by its text.
    for (const QChar ch : text) typeKey(widget, 0, QString(ch));
}
