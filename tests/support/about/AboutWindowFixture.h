#pragma once
// A shown, active About window built on fakes: recorded sound and links, fixed system facts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "about/frmAbout.h"
#include "support/about/AboutFakes.h"

class AboutWindowFixture : public ::testing::Test {
protected:
    void open(int devices = 0) {
        sound = std::make_unique<RecordingMusic>(devices);
        about = std::make_unique<frmAbout>(fakeAboutContext(*sound, links, facts));
        about->show();
        QApplication::setActiveWindow(about.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(about.get()));
    }

    std::unique_ptr<RecordingMusic> sound;
    RecordingLinks links;
    FakeSystemFacts facts;
    std::unique_ptr<frmAbout> about;
};
