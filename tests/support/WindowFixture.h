#pragma once
// What every window's fixture offers: the window under test, shown and active, and its controls
// found by their names. Each window's own fixture (support/<window>/) makes the window with the
// stand-ins it needs and adds the kinds of controls only that window has.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "controls/ClickableLabel.h"
#include "controls/TextBox.h"
#include "support/Controls.h"
#include "support/WindowManager.h"

template <typename Window>
class WindowFixture : public ::testing::Test {
protected:
    void TearDown() override { close(); }

    // Shows `made` in place of the window before, and makes it the active one.
    void show(std::unique_ptr<Window> made) {
        close();
        window = std::move(made);
        window->show();
        ASSERT_TRUE(activate(window.get()));
    }
    void close() {
        if (!window) return;
        window->hide();
        window.reset();
    }

    std::unique_ptr<Window> window;

    controls::TextBox* pane(const char* name) const { return find<controls::TextBox>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QLabel* label(const char* name) const { return find<QLabel>(name); }
    controls::ClickableLabel* link(const char* name) const { return find<controls::ClickableLabel>(name); }
    QWidget* widget(const char* name) const { return find<QWidget>(name); }

    template <typename Control>
    Control* find(const char* name) const {
        return control<Control>(*window, QLatin1String(name));
    }
};
