#pragma once
// A shown, active main window; on tear-down it is closed without asking.

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <memory>
#include <utility>

#include "mainwindow/frmVelnora.h"
#include "support/HeardAnnouncements.h"
#include "support/WindowFixture.h"

// The main window, made with the stand-ins that a test gives (none: the real ones), its spoken
// messages kept in `heard` unless the test gives an announcer of its own.
class MainWindowTest : public WindowFixture<mainwindow::frmVelnora> {
protected:
    void SetUp() override { open(); }
    void open(mainwindow::MainWindowContext context = {}) {
        if (!context.announcer) context.announcer = &heard;
        show(std::make_unique<mainwindow::frmVelnora>(std::move(context)));
    }

    HeardAnnouncements heard;

    QGroupBox* frame(const char* name) const { return find<QGroupBox>(name); }
    QAction* item(const char* name) const { return find<QAction>(name); }
    QMenu* menu(const char* name) const { return find<QMenu>(name); }
};
