// The About window opened and closed many times with its music playing, and its music toggled many
// times, on a real X server with SDL's disk driver as the sound device: the program's threads and
// open files come back to what they were, and its memory stops growing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "about/SymbolButton.h"
#include "about/frmAbout.h"
#include "support/Controls.h"
#include "support/about/AboutFakes.h"
#include "support/about/AboutWindowFixture.h"

namespace {

qsizetype entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}
qsizetype threadCount() { return entries(QStringLiteral("/proc/self/task")); }
qsizetype openFiles() { return entries(QStringLiteral("/proc/self/fd")); }

// Resident memory in KiB.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// One showing of the window with the program's own music system, until it has been painted.
void openAndClose(RecordingLinks& links) {
    AboutContext context;  // the standard music system: the tune plays on the disk driver
    context.links = &links;
    frmAbout about(std::move(context));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QApplication::processEvents();
    about.close();
}

}  // namespace

// Measured here: after the first 100 openings the resident size grows by about 3.4 MiB over the next
// 200 (38.7 to 42.2 MiB; the toolkit's caches still filling, no leak under AddressSanitizer); the
// margin is about twice that, so a leak of some 40 KiB an opening shows.
constexpr long GrowthMarginKiB = 7 * 1024;

TEST(AboutSoak, ThreeHundredOpeningsAndTwoHundredToggles) {
    ASSERT_EQ(qgetenv("SDL_AUDIODRIVER"), QByteArray("disk"));
    RecordingLinks links;
    openAndClose(links);  // the first opening loads what stays loaded: fonts, pictures, SDL
    ASSERT_TRUE(waitUntilMusicSettled());
    const qsizetype threads = threadCount();
    const qsizetype files = openFiles();

    long after100 = 0;
    for (int opening = 1; opening <= 300; ++opening) {
        openAndClose(links);
        if (opening == 100) after100 = residentKiB();
    }
    ASSERT_TRUE(waitUntilMusicSettled());
    EXPECT_EQ(threadCount(), threads);
    EXPECT_EQ(openFiles(), files);
#ifndef __SANITIZE_ADDRESS__  // AddressSanitizer holds freed memory back: the resident size tells nothing there
    EXPECT_LT(residentKiB() - after100, GrowthMarginKiB) << "after 100: " << after100 << " KiB";
#else
    (void)after100;
#endif

    AboutContext context;
    context.links = &links;
    frmAbout about(std::move(context));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.SoundDeviceCount > 0; })) << "the disk driver is a device";
    auto* music = control<SymbolButton>(about, QStringLiteral("cmdSound"));
    for (int toggle = 0; toggle < 200; ++toggle) {
        music->click();
        QApplication::processEvents();
    }
    EXPECT_EQ(music->text(), QStringLiteral("U"));  // an even number of toggles: playing again
    about.close();
    ASSERT_TRUE(waitUntilMusicSettled());
    EXPECT_EQ(threadCount(), threads);
    EXPECT_EQ(openFiles(), files);
}
