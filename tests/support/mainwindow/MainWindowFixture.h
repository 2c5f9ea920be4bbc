#pragma once
// A shown, active main window; on tear-down it is closed without asking.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLatin1String>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "controls/ClickableLabel.h"
#include "controls/TextBox.h"
#include "mainwindow/frmVelnora.h"
#include "support/Controls.h"
#include "support/ModalScript.h"
#include "support/WindowManager.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<mainwindow::frmVelnora>();
        window->show();
        ASSERT_TRUE(activate(window.get()));
    }
    void TearDown() override {
        window->hide();
        window.reset();
    }
    std::unique_ptr<mainwindow::frmVelnora> window;

    // The window's controls, found by their names.
    controls::TextBox* pane(const char* name) const { return control<controls::TextBox>(*window, QLatin1String(name)); }
    QPushButton* button(const char* name) const { return control<QPushButton>(*window, QLatin1String(name)); }
    QGroupBox* frame(const char* name) const { return control<QGroupBox>(*window, QLatin1String(name)); }
    QAction* item(const char* name) const { return control<QAction>(*window, QLatin1String(name)); }
    QMenu* menu(const char* name) const { return control<QMenu>(*window, QLatin1String(name)); }
    QWidget* widget(const char* name) const { return control<QWidget>(*window, QLatin1String(name)); }
    controls::ClickableLabel* link(const char* name) const { return control<controls::ClickableLabel>(*window, QLatin1String(name)); }
};
