#pragma once
// Sends keys to a widget as the window system would: a press and a release with the key's text.

#include <QString>
#include <Qt>

class QWidget;

void typeKey(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types each character of `text` as a key of its own.
void typeText(QWidget* widget, const QString& text);
