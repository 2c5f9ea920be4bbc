#include "support/ModalScript.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "support/WindowManager.h"

namespace {

constexpr int PollMilliseconds = 5;
constexpr int PollsPerStep = 2000;  // ten seconds before a step is given up

void clickButtonWithRole(QFileDialog& dialog, QDialogButtonBox::ButtonRole role) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == role) {
            button->click();
            return;
        }
    }
}

}  // namespace

ModalScript::ModalScript() : state_(std::make_shared<State>()) {
    state_->pollsLeft = PollsPerStep;
    QTimer::singleShot(0, [state = state_] { poll(state); });
}

ModalScript::~ModalScript() { state_->stopped = true; }

ModalScript& ModalScript::onFileDialog(std::function<void(QFileDialog&)> action) {
    state_->steps.push_back({[](QWidget* top) { return qobject_cast<QFileDialog*>(top) != nullptr; },
                             [action](QWidget* top) { action(*qobject_cast<QFileDialog*>(top)); }});
    return *this;
}

ModalScript& ModalScript::onBox(std::function<void(QWidget&)> action) {
    state_->steps.push_back({[](QWidget* top) { return qobject_cast<QFileDialog*>(top) == nullptr; },
                             [action](QWidget* top) { action(*top); }});
    return *this;
}

ModalScript& ModalScript::answerBox(const QString& answer, BoxSeen* seen) {
    return onBox([answer, seen](QWidget& box) {
        BoxSeen record;
        record.shown = true;
        record.title = box.windowTitle();
        QList<QAbstractButton*> buttons = box.findChildren<QAbstractButton*>();
        if (auto* message = qobject_cast<QMessageBox*>(&box)) {
            record.text = message->text();
            record.icon = message->icon();
            if (message->defaultButton()) record.defaultButton = message->defaultButton()->text();
            buttons = message->buttons();
        }
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : buttons) {
            record.buttons << button->text();
            if (button->text() == answer) chosen = button;
        }
        if (seen) *seen = record;
        if (chosen)
            chosen->click();
        else
            box.close();
    });
}

void ModalScript::poll(std::shared_ptr<State> state) {
    if (state->stopped) return;
    QWidget* top = QApplication::activeModalWidget();
    QTimer::singleShot(PollMilliseconds, [state] { poll(state); });
    // An action may wait for the window it works on (events go on meanwhile): that window is not
    // one that came up unexpected.
    if (top && top == state->actingOn) return;
    if (state->gaveUp) {
        if (top) top->close();
        return;
    }
    if (state->steps.empty()) {
        // The last action's answer may still be on its way to the window it acted on.
        if (top && top == state->actedOn) {
            if (--state->pollsLeft <= 0) state->gaveUp = true;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            state->unexpected << box->text();
            box->close();
        } else if (top && --state->pollsLeft <= 0) {
            state->gaveUp = true;
        }
        return;
    }
    // A window is acted on once it is on screen, as a user sees it: a modal window becomes the
    // top one before its native window is shown.
    const bool onScreen = top && top->windowHandle() && top->windowHandle()->isExposed();
    if (!onScreen || !state->steps.front().ready(top)) {
        if (--state->pollsLeft <= 0) state->gaveUp = true;
        return;
    }
    // The next poll is already armed: the action may open a window that waits for a later step.
    Step step = std::move(state->steps.front());
    state->steps.pop_front();
    state->pollsLeft = PollsPerStep;
    QWidget* const outer = state->actingOn;
    state->actingOn = top;
    step.act(top);
    state->actingOn = outer;
    state->actedOn = top;
}

void ModalScript::typeName(QFileDialog& dialog, const QString& name) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Typing happens in the focused box: the dialog then drops the selection of its file list.
    if (!activate(&dialog)) ADD_FAILURE() << "the file dialog does not become active";
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, name);
}

void ModalScript::pressAccept(QFileDialog& dialog) { clickButtonWithRole(dialog, QDialogButtonBox::AcceptRole); }

void ModalScript::pressCancel(QFileDialog& dialog) { clickButtonWithRole(dialog, QDialogButtonBox::RejectRole); }
