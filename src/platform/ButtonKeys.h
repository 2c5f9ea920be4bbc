#pragma once
// Command buttons answer the keys as on Windows: Enter presses the button that has the focus, as
// Space does.

class QAbstractButton;

namespace platform {

void pressOnEnter(QAbstractButton& button);

}  // namespace platform
