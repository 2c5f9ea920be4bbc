/*
 * Records each call the About window makes on the sound system and the link opener, as strings and
 * URLs. fakeAboutContext fills an AboutContext with them and with fixed answers for the date and
 * host, so a test can compare the recorded calls.
 */
#pragma once
// Stand-ins for what the About window reaches outside the program: the sound system and the link
// opener record every call; the date is fixed.

#include <QUrl>
#include <string>
#include <vector>

#include "LinkOpener.h"
#include "SoundSystem.h"
#include "frmAbout.h"

class RecordingSound : public SoundSystem {
public:
    explicit RecordingSound(int devices = 0) : devices_(devices) {}
    int deviceCount() override { return devices_; }
    // Records the call either way, then returns 1 for a nonzero source and 0 for zero.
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

class RecordingLinks : public LinkOpener {
public:
    // Every link counts as opened.
    bool open(const QUrl& link) override {
        opened.push_back(link);
        return true;
    }
    std::vector<QUrl> opened;
};

// The context holds pointers to `sound` and `links`, which must outlive it.
inline AboutContext fakeAboutContext(RecordingSound& sound, RecordingLinks& links) {
    AboutContext context;
    context.sound = &sound;
    context.links = &links;
    context.today = [] { return QDate(2026, 12, 31); };
    context.host = [] { return HostInfo{QStringLiteral("Debian GNU/Linux 12 (bookworm)"), QStringLiteral("6.1.0-test"), 1234567}; };
    return context;
}
