#pragma once
// Small helpers for tests on a real X server: sending keys and clicks through xdotool, which goes
// through the server like a person's keyboard and mouse, and waiting for the program to react.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Runs xdotool with the arguments and waits for it, processing the program's events meanwhile.
bool xdotool(const QStringList& arguments);

// Shows the window and waits until it is mapped and active, as the window manager makes a new
// window active; it does not ask for the activation itself.
bool showAndWaitUntilActive(QWidget* window);

// The X window that the window manager holds active, as a decimal id; empty when there is none.
QString activeX11Window();

// Processes events until the condition holds or the time runs out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
