#pragma once
// What the desktop tells: the mouse's buttons and the screen.

#include <optional>

#include "system/facts/SystemFacts.h"

namespace facts::windowsfacts {

// The mouse's buttons; 0 when there is no mouse.
int mouseButtons();

// The screen in device pixels with its colour depth; none when its device context cannot be had.
std::optional<Screen> screen();

}  // namespace facts::windowsfacts
