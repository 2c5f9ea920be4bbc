#pragma once
// Gives the keyboard back after a modal window: while one of these lives, it remembers the window
// that was active and the control that had the focus; when it ends (the modal window has closed),
// that window is made active again and the control gets the focus back. Window managers do not
// reliably hand the activation back to the owner of a window that closes, so the program asks for
// it: on X11 the way window managers expect, the window manager asked to activate the window with
// the time of the last key or click that the program received meanwhile (the one that closed the
// modal window), so that its focus-stealing rules let it; on Windows by bringing it to the front.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QEvent;

namespace platform {

class FocusReturn : public QObject {
public:
    FocusReturn();
    ~FocusReturn() override;
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
    unsigned long lastUserTime_ = 0;  // the window system's time of the last key or click
};

}  // namespace platform
