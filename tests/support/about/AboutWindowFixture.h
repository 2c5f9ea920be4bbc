#pragma once
// A shown, active About window built on fakes: recorded sound and links, fixed system facts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLatin1String>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

#include "about/SymbolButton.h"
#include "about/frmAbout.h"
#include "controls/ClickableLabel.h"
#include "controls/TextBox.h"
#include "music/MusicThread.h"
#include "support/Controls.h"
#include "support/WindowManager.h"
#include "support/about/AboutFakes.h"

// Waits until the program's music thread has run every call given so far (a tune stopped, its
// player's thread ended).
inline bool waitUntilMusicSettled() {
    auto settled = std::make_shared<std::atomic<bool>>(false);
    music::runOnMusicThread([settled] { settled->store(true); });
    return QTest::qWaitFor([&] { return settled->load(); }, 30000);
}

class AboutWindowFixture : public ::testing::Test {
protected:
    void open(int devices = 0) {
        sound = std::make_unique<RecordingMusic>(devices);
        about = std::make_unique<about::frmAbout>(fakeAboutContext(*sound, links, facts));
        about->show();
        ASSERT_TRUE(activate(about.get()));
    }

    std::unique_ptr<RecordingMusic> sound;
    RecordingLinks links;
    FakeSystemFacts facts;
    std::unique_ptr<about::frmAbout> about;

    // The window's controls, found by their names.
    QLabel* label(const char* name) const { return control<QLabel>(*about, QLatin1String(name)); }
    controls::ClickableLabel* link(const char* name) const { return control<controls::ClickableLabel>(*about, QLatin1String(name)); }
    about::SymbolButton* button(const char* name) const { return control<about::SymbolButton>(*about, QLatin1String(name)); }
    controls::TextBox* box(const char* name) const { return control<controls::TextBox>(*about, QLatin1String(name)); }
    QWidget* widget(const char* name) const { return control<QWidget>(*about, QLatin1String(name)); }
    QTimer* timer(const char* name) const { return control<QTimer>(*about, QLatin1String(name)); }
    QLabel* torch(int frame) const { return control<QLabel>(*about, QStringLiteral("Anto%1").arg(frame)); }
};
