#pragma once
// Plays the user's part while a call that opens modal windows runs: each step waits until the
// window on top is a file dialog or a box (any other modal window), then acts on it. It is the one
// way tests answer modal windows. Steps run in order; a step
// that may open another modal window does not hold up the steps after it. A message box that
// appears when no step is left is recorded as unexpected and closed; the window a step acted on is
// given that step's time to close first.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

// What a modal box showed: a message box, or a small dialog of the program's own.
struct BoxSeen {
    bool shown = false;
    QString title;
    QString text;  // a message box's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Acts on the file dialog when it is on top.
    ModalScript& onFileDialog(std::function<void(QFileDialog&)> action);
    // Acts on the box (any modal window but a file dialog) when it is on top.
    ModalScript& onBox(std::function<void(QWidget&)> action);
    // Records the box on top in `seen` and clicks its button `answer` (closes it when it has no
    // such button).
    ModalScript& answerBox(const QString& answer, BoxSeen* seen = nullptr);

    // True when every step has run and nothing unexpected came up. A step that waits in vain, or
    // a window that stays open after the last step, makes the script give up: it then closes every
    // modal window, so that the test does not hang.
    bool finished() const { return state_->steps.empty() && !state_->gaveUp && state_->unexpected.isEmpty(); }
    // The texts of the message boxes that no step expected.
    const QStringList& unexpected() const { return state_->unexpected; }

    // The file dialog helpers a user's steps are made of.
    static void typeName(QFileDialog& dialog, const QString& name);
    static void pressAccept(QFileDialog& dialog);
    static void pressCancel(QFileDialog& dialog);

private:
    struct Step {
        std::function<bool(QWidget*)> ready;
        std::function<void(QWidget*)> act;
    };
    struct State {
        std::deque<Step> steps;
        int pollsLeft = 0;
        bool gaveUp = false;
        bool stopped = false;
        QWidget* actingOn = nullptr;  // the window a step's action works on, while it runs
        // The window the last step acted on, until it closes: keys typed through the X server reach
        // it a little after the action returned.
        QPointer<QWidget> actedOn;
        QStringList unexpected;
    };
    static void poll(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};
