#pragma once
// Small helpers for tests on a real X server: sending keys and clicks through xdotool, which goes
// through the server like a person's keyboard and mouse, and waiting for the program to react.

#include <QStringList>
#include <functional>

class QWidget;

// Runs xdotool with the arguments and waits for it, processing the program's events meanwhile.
bool xdotool(const QStringList& arguments);

// Shows the window, waits until it is mapped, raised and active.
bool showAndActivate(QWidget* window);

// Processes events until the condition holds or the time runs out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
