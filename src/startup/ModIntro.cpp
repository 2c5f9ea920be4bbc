/*
 * Turns a state word into a call to platform::setTopmost by comparing it with the header's two
 * constants.
 */
#include "startup/ModIntro.h"

#include "platform/Topmost.h"

namespace startup::ModIntro {

void SetTopMost(const QString& state, QWidget& window) {
    if (state == TopMostEnabled) platform::setTopmost(window, true);
    if (state == TopMostDisabled) platform::setTopmost(window, false);
}

}  // namespace startup::ModIntro
