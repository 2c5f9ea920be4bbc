#pragma once
// Stand-ins for what the About window reaches outside the program: the music system and the link
// opener record every call; the date, the system facts and the clock are fixed.

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <string>
#include <vector>

#include "about/SystemAbout.h"
#include "about/frmAbout.h"
#include "music/MusicSystem.h"
#include "music/MusicThread.h"
#include "system/facts/SystemFacts.h"
#include "system/links/LinkOpener.h"

class RecordingMusic : public music::MusicSystem {
public:
    explicit RecordingMusic(int devices = 0) : devices_(devices) {}
    int deviceCount() override { return devices_; }
    std::uint32_t PlayTune(std::uintptr_t source, std::uintptr_t param, std::uint32_t flags) override {
        calls.push_back("PlayTune(" + std::to_string(source) + "," + std::to_string(param) + "," +
                        std::to_string(flags) + ")");
        return source != 0;
    }
    void PauseTune() override { calls.push_back("PauseTune"); }
    void ResumeTune() override { calls.push_back("ResumeTune"); }

    std::vector<std::string> calls;

private:
    int devices_;
};

class RecordingLinks : public links::LinkOpener {
public:
    bool open(const QUrl& link) override {
        opened.push_back(link);
        return true;
    }
    std::vector<QUrl> opened;
};

// A computer whose facts the test sets; its up-time stands still.
class FakeSystemFacts : public facts::SystemFacts {
public:
    FakeSystemFacts() {
        machineFacts.computerName = "portatil";
        machineFacts.country = "España";
        machineFacts.systemName = "Debian GNU/Linux 12 (bookworm)";
        machineFacts.kernelRelease = "6.1.0-test";
        machineFacts.screen = facts::Screen{1024, 768, 16, 1};
        machineFacts.acLineStatus = 1;
        machineFacts.batteryFlag = 128;
    }
    facts::MachineFacts machine() override { return machineFacts; }
    facts::MemoryStatus memory() override { return memoryStatus; }
    facts::NumberSeparators separators() override { return numberSeparators; }

    facts::MachineFacts machineFacts;
    facts::MemoryStatus memoryStatus{8ull << 30, 4ull << 30, 90000};
    facts::NumberSeparators numberSeparators{".", ","};
};

// Stands in for the system's own About box: a modal box of the program's over the owner, which the
// tests answer with its one button, "Aceptar".
inline void showStandInSystemAbout(const about::SystemAboutRequest& request) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Acerca del sistema"), QString(), QMessageBox::NoButton,
                    &request.owner);
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

// The main window's icon as the About window gets it: plain blue, so that it is told apart.
inline QIcon fakeMainIcon() {
    QPixmap blue(32, 32);
    blue.fill(Qt::blue);
    return QIcon(blue);
}

inline FakeSystemFacts& sharedFakeFacts() {
    static FakeSystemFacts facts;
    return facts;
}

inline about::AboutContext fakeAboutContext(RecordingMusic& music, RecordingLinks& links,
                                     FakeSystemFacts& facts = sharedFakeFacts()) {
    about::AboutContext context;
    context.music = &music;
    context.musicThread = [](music::MusicCall call) { call(); };  // in step with the test
    context.links = &links;
    context.facts = &facts;
    context.factsThread = [](about::FactsCall call) { call(); };  // in step with the test
    context.systemAbout = showStandInSystemAbout;
    context.today = [] { return QDate(2026, 12, 31); };
    context.mainIcon = fakeMainIcon();
    context.startedAs = QStringLiteral("velnora");
    return context;
}
