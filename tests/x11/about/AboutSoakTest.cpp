// The About window opened and closed many times with its music playing, and its music toggled many
// times, on a real X server with SDL's disk driver as the sound device: the program's threads and
// open files come back to what they were, and its memory stops growing.

#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTest>
#include <utility>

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

// The bytes the program's heap holds in use, in KiB: what it has allocated and not freed, whatever
// the allocator keeps of freed memory.
long heapInUseKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

// One showing of the window with the program's own music system, until it has been painted.
void openAndClose(RecordingLinks& links) {
    about::AboutContext context;  // the standard music system: the tune plays on the disk driver
    context.links = &links;
    about::frmAbout about(std::move(context));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QApplication::processEvents();
    about.close();
}

}  // namespace

// Measured here, from the 100th opening to the 300th: the heap in use grows by 30 to 40 KiB and the
// resident size moves by less than 200 KiB either way. Each opening used to leave some 18 KiB of
// the style's drawings in the toolkit's pixmap cache (3.4 MiB of resident size over those 200
// openings, flattening only when the cache was full at 10 MiB); a control drawn afresh into the
// cache at each opening again (the music button, the report's scroll bar) adds 5 to 6 KiB an
// opening to the heap, 1 MiB over the 200, which its margin shows. The resident size also moves
// with what the allocator keeps of freed memory, so its margin is wider.
constexpr long HeapGrowthMarginKiB = 256;
constexpr long ResidentGrowthMarginKiB = 1536;

TEST(AboutSoak, ThreeHundredOpeningsAndTwoHundredToggles) {
    ASSERT_EQ(qgetenv("SDL_AUDIODRIVER"), QByteArray("disk"));
    RecordingLinks links;
    openAndClose(links);  // the first opening loads what stays loaded: fonts, pictures, SDL
    ASSERT_TRUE(waitUntilMusicSettled());
    const qsizetype threads = threadCount();
    const qsizetype files = openFiles();

    long residentAfter100 = 0;
    long heapAfter100 = 0;
    for (int opening = 1; opening <= 300; ++opening) {
        openAndClose(links);
        if (opening == 100) {
            ASSERT_TRUE(waitUntilMusicSettled());  // both measures with no tune playing
            residentAfter100 = residentKiB();
            heapAfter100 = heapInUseKiB();
        }
    }
    ASSERT_TRUE(waitUntilMusicSettled());
    EXPECT_EQ(threadCount(), threads);
    EXPECT_EQ(openFiles(), files);
#ifndef __SANITIZE_ADDRESS__  // AddressSanitizer has an allocator of its own and holds freed memory back
    EXPECT_LT(heapInUseKiB() - heapAfter100, HeapGrowthMarginKiB) << "after 100: " << heapAfter100 << " KiB";
    EXPECT_LT(residentKiB() - residentAfter100, ResidentGrowthMarginKiB) << "after 100: " << residentAfter100 << " KiB";
#else
    (void)residentAfter100;
    (void)heapAfter100;
#endif

    about::AboutContext context;
    context.links = &links;
    about::frmAbout about(std::move(context));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.soundDeviceCount() > 0; })) << "the disk driver is a device";
    auto* music = control<about::SymbolButton>(about, QStringLiteral("cmdSound"));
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
