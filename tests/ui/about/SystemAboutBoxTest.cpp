// Where the system has no About box of its own to open: the program's box with this computer's facts.

#include <gtest/gtest.h>

#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QString>
#include <QWidget>

#include "about/SystemAbout.h"
#include "about/SystemAboutBox.h"
#include "support/ModalScript.h"
#include "support/about/AboutFakes.h"
#include "system/facts/SystemFacts.h"

TEST(SystemAboutBox, ShowsTheProgramTheSystemAndItsMemory) {
    facts::MachineFacts machine;
    machine.systemName = "Debian GNU/Linux 12 (bookworm)";
    machine.kernelRelease = "6.1.0-test";
    // The second value is 1,234,567 × 1024 bytes, and the text below expects "1,234,567 KB": the
    // box counts it in units of 1024 bytes.
    const facts::MemoryStatus memory{8ull << 30, 1234567ull * 1024, 0};
    // The default locale is set before the box is built and restored right after, so the
    // constructor must format its text then; en-US groups 1234567 as "1,234,567".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // fixes the digit grouping
    about::SystemAboutBox box(QIcon(QStringLiteral(":/velnora.ico")), machine, memory, 2027, nullptr);
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Acerca de Velnora"));
    const auto* facts = box.findChild<QLabel*>(QStringLiteral("facts"));
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->text(), QStringLiteral("Velnora\nDebian GNU/Linux 12 (bookworm)\nVersión del núcleo 6.1.0-test\n"
                                            "Creado por Tolvek © 2027\nMemoria física disponible: 1,234,567 KB"));
}

TEST(SystemAboutBox, IsTheSystemsBoxHereModalOverItsOwner) {
    QWidget owner;
    owner.show();
    FakeSystemFacts facts;
    ModalScript script;
    BoxSeen seen;
    // The answer is scripted before the call because the box is modal and the call returns only
    // once "Aceptar" is clicked.
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    about::showSystemAbout(about::SystemAboutRequest{owner, fakeMainIcon(), facts, 2026});
    // Without a box being seen, the title check below means nothing.
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Acerca de Velnora"));
}
