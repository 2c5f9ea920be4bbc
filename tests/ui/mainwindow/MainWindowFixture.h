#pragma once
// A shown, active main window; on tear-down it is closed without asking.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <memory>

#include "mainwindow/frmVelnora.h"
#include "platform/TextBox.h"
#include "support/ModalScript.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<frmVelnora>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        window->hide();
        window.reset();
    }
    std::unique_ptr<frmVelnora> window;
};
