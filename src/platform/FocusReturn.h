#pragma once
// Gives the keyboard back after a modal window: while one of these lives, it remembers the window
// that was active and the control that had the focus; when it ends (the modal window has closed),
// that window is made active again and the control gets the focus back. Window managers do not
// reliably hand the activation back to the owner of a window that closes, so the program asks.

#include <QPointer>
#include <QWidget>

namespace platform {

class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

}  // namespace platform
