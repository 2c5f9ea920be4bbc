#pragma once
// A shown, active About window built on fakes: recorded sound and links, fixed system facts.

#include <QImage>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "about/SystemAbout.h"
#include "about/frmAbout.h"
#include "music/MusicThread.h"
#include "support/Controls.h"
#include "support/HeardAnnouncements.h"
#include "support/WindowFixture.h"
#include "support/about/AboutFakes.h"

// Waits until the program's music thread has run every call given so far (a tune stopped, its
// player's thread ended).
inline bool waitUntilMusicSettled() {
    auto settled = std::make_shared<std::atomic<bool>>(false);
    music::runOnMusicThread([settled] { settled->store(true); });
    return QTest::qWaitFor([&] { return settled->load(); }, 30000);
}

// The About window, made with recording and fixed stand-ins; its spoken messages are kept in
// `heard`.
class AboutWindowFixture : public WindowFixture<about::frmAbout> {
protected:
    void open(int devices = 0) {
        sound = std::make_unique<RecordingMusic>(devices);
        about::AboutContext context = fakeAboutContext(*sound, links, facts);
        context.announcer = &heard;
        context.systemAbout = [this](const about::SystemAboutRequest& request) {
            systemAboutAsked.push_back({&request.owner, request.icon.pixmap(32, 32).toImage(), request.year});
            showStandInSystemAbout(request);
        };
        show(std::make_unique<about::frmAbout>(std::move(context)));
    }

    std::unique_ptr<RecordingMusic> sound;
    RecordingLinks links;
    FakeSystemFacts facts;
    HeardAnnouncements heard;
    // What the system About box was opened with, at each click on its icon.
    struct SystemAboutAsked {
        QWidget* owner;
        QImage icon;
        int year;
    };
    std::vector<SystemAboutAsked> systemAboutAsked;

    QTimer* timer(const char* name) const { return find<QTimer>(name); }
    QLabel* torch(int frame) const { return control<QLabel>(*window, QStringLiteral("Anto%1").arg(frame)); }
};
