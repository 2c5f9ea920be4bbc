// The Linux facts read from fixture trees that stand for whole computers.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "system/facts/Session.h"
#include "system/facts/SystemFacts.h"
#include "system/facts/linux/LinuxSystemFacts.h"

namespace {

// VELNORA_FACT_TREES names the folder that holds one fixture tree per computer. Each test passes a
// subfolder of it to LinuxSystemFacts as the root to read from.
const std::filesystem::path Trees = VELNORA_FACT_TREES;

// FixedSession answers every facts::Session question with fixed values. So between tests only the
// files of the tree differ, apart from the machine type and the temporary folder variable.
class FixedSession : public facts::Session {
public:
    explicit FixedSession(std::string machine = "x86_64") : machine_(std::move(machine)) {}
    // Only PATH and TMPDIR have values, and any other name reads as empty. TMPDIR is the public
    // tmpdir field, empty unless a test sets it, in which case the temporary folders follow it.
    std::string variable(const char* name) const override {
        const std::string wanted = name;
        if (wanted == "PATH") return "/usr/local/bin:/usr/bin:/bin";
        if (wanted == "TMPDIR") return tmpdir;
        return "";
    }
    std::string loginName() const override { return "ana"; }
    std::string homeFolder() const override { return "/home/ana"; }
    // Only the country and language items have texts; every other item reads as empty.
    std::string GetInfo(int lInfo) const override {
        return lInfo == LOCALE_SNATIVECTRYNAME ? "España" : lInfo == LOCALE_SNATIVELANGNAME ? "español" : "";
    }
    std::optional<facts::Screen> primaryScreen() const override { return facts::Screen{1366, 768, 24, 1}; }
    facts::NumberSeparators separators() const override { return {",", "."}; }
    // The machine type is what the processor architecture and the first word of the processor
    // identifier are taken from, as the architecture test shows.
    std::string machineType() const override { return machine_; }

    std::string tmpdir;

private:
    std::string machine_;
};

// Keeps the list's own order, so each comparison checks the order of the roots as well as which
// roots are there.
std::vector<std::string> rootsOf(const std::vector<facts::Drive>& drives, facts::DriveKind kind) {
    std::vector<std::string> roots;
    for (const facts::Drive& drive : drives)
        if (drive.kind == kind) roots.push_back(drive.root);
    return roots;
}

}  // namespace

TEST(LinuxSystemFacts, IntelLaptopCharging) {
    const FixedSession session;
    facts::LinuxSystemFacts facts(Trees / "intel-laptop", session);
    const facts::MachineFacts machine = facts.machine();
    EXPECT_EQ(machine.computerName, "portatil");
    EXPECT_EQ(machine.userName, "ana");
    EXPECT_EQ(machine.userDomain, "casa.example");  // from the host's full name in the hosts file
    EXPECT_EQ(machine.country, "España");
    EXPECT_EQ(machine.language, "español");
    EXPECT_EQ(machine.systemDrive, "/");
    EXPECT_EQ(machine.mouseButtons, 5);  // the mouse's five, not the touchpad's one
    EXPECT_EQ(machine.platform, "Linux");
    EXPECT_EQ(machine.systemName, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(machine.kernelRelease, "6.1.0-13-amd64");
    EXPECT_EQ(machine.systemVersion, "6.1");
    EXPECT_EQ(machine.systemBuild, "0");
    ASSERT_TRUE(machine.board);
    EXPECT_EQ(machine.board->manufacturer, "LENOVO");
    EXPECT_EQ(machine.board->product, "20QDS3E200");
    EXPECT_EQ(machine.acLineStatus, 1);
    // 1 + 8 is the value 9, which the report's battery table leaves empty because it is not one of
    // its whole-byte entries.
    EXPECT_EQ(machine.batteryFlag, 1 + 8);  // high and charging
    EXPECT_EQ(machine.systemRoot, "/");
    EXPECT_EQ(machine.windowsFolder, "");
    EXPECT_EQ(machine.programFiles, "/usr/bin");
    EXPECT_EQ(machine.userProfile, "/home/ana");
    EXPECT_EQ(machine.temp, "/tmp");
    EXPECT_EQ(machine.tmp, "/tmp");
    EXPECT_EQ(machine.path, "/usr/local/bin:/usr/bin:/bin");

    const facts::MemoryStatus memory = facts.memory();
    // The expected byte counts are the tree's memory counts times 1024.
    EXPECT_EQ(memory.totalBytes, 16318412ull * 1024);
    EXPECT_EQ(memory.availableBytes, 9876543ull * 1024);
    EXPECT_EQ(memory.millisecondsSinceBoot, 12345670u);
    // The separators come from the session, whose decimal separator is ",".
    EXPECT_EQ(facts.separators().decimal, ",");
}

TEST(LinuxSystemFacts, MountTableGivesEachDriveOnceByKind) {
    const FixedSession session;
    const std::vector<facts::Drive> drives = facts::LinuxSystemFacts(Trees / "intel-laptop", session).machine().drives;
    using Roots = std::vector<std::string>;
    // A USB stick's partition, found removable through its disk.
    EXPECT_EQ(rootsOf(drives, facts::DriveKind::Removable), Roots{"/media/ana/USB STICK"});
    // The root once, though mounted twice; the squashfs image and the overlay are left out.
    EXPECT_EQ(rootsOf(drives, facts::DriveKind::Fixed), (Roots{"/", "/boot/efi", "/home"}));
    // The automount point is listed once, as the share mounted over it.
    EXPECT_EQ(rootsOf(drives, facts::DriveKind::Network), (Roots{"/mnt/nas", "/mnt/oficina", "/mnt/ssh"}));
    // Only the memory disk outside the system's own folders.
    EXPECT_EQ(rootsOf(drives, facts::DriveKind::RamDisk), Roots{"/tmp"});
    // An ISO image by its file system; a hybrid disc by its optical drive.
    EXPECT_EQ(rootsOf(drives, facts::DriveKind::CdRom), (Roots{"/mnt/imagen", "/media/ana/MACDISC"}));
    // Ten drives in all: one removable, three fixed, three network, one memory disk and two
    // optical.
    ASSERT_EQ(drives.size(), 10u);
    EXPECT_EQ(drives[0].root, "/");
    // The share at index 4 sits among drives of other kinds, so the list keeps the mount table's
    // order and is not sorted by kind.
    EXPECT_EQ(drives[4].root, "/mnt/nas");  // in the table's order, at the share's place
}

TEST(LinuxSystemFacts, AmdLaptopCriticalOnBattery) {
    FixedSession session;
    // With TMPDIR set, both temporary folders take its value instead of "/tmp".
    session.tmpdir = "/var/tmp/ana";
    facts::LinuxSystemFacts facts(Trees / "amd-laptop", session);
    const facts::MachineFacts machine = facts.machine();
    EXPECT_EQ(machine.userDomain, "oficina.example");  // from the dotted host name
    EXPECT_EQ(machine.systemName, "Fedora Linux 39 (Workstation Edition)");  // the fallback os-release
    EXPECT_EQ(machine.systemVersion, "6.5");
    EXPECT_EQ(machine.systemBuild, "6");
    ASSERT_TRUE(machine.board);  // a vendor without a board name
    EXPECT_EQ(machine.board->manufacturer, "Micro-Star International Co., Ltd.");
    EXPECT_EQ(machine.board->product, "");
    EXPECT_EQ(machine.acLineStatus, 0);  // a mains supply, not online
    EXPECT_EQ(machine.batteryFlag, 4);   // 3 % left; the wireless mouse's full battery does not count
    EXPECT_EQ(machine.mouseButtons, std::nullopt);  // no list of input devices
    EXPECT_EQ(machine.temp, "/var/tmp/ana");
    EXPECT_EQ(machine.tmp, "/var/tmp/ana");
    EXPECT_EQ(facts.memory().millisecondsSinceBoot, 90000u);
}

TEST(LinuxSystemFacts, DesktopWithoutPowerSuppliesOn32Bits) {
    // The i686 machine type gives the x86 architecture, as the processor cases show.
    const FixedSession session("i686");
    const facts::MachineFacts machine = facts::LinuxSystemFacts(Trees / "desktop", session).machine();
    EXPECT_EQ(machine.userDomain, "red.local");  // the NIS domain
    EXPECT_EQ(machine.systemName, "Debian GNU/Linux 10 \"buster\"");
    EXPECT_EQ(machine.systemVersion, "4.19");
    EXPECT_EQ(machine.systemBuild, "0");
    // Without power supplies in the tree, the mains byte is the unknown 255 and the battery byte
    // the no-battery 128.
    EXPECT_EQ(machine.acLineStatus, 255);
    EXPECT_EQ(machine.batteryFlag, 128);
    // No board at all, nullopt, rather than an empty one; the report then shows only the label.
    EXPECT_EQ(machine.board, std::nullopt);
    EXPECT_EQ(machine.mouseButtons, 0);  // a keyboard is not a pointing device
    EXPECT_EQ(machine.drives.size(), 1u);
}

TEST(LinuxSystemFacts, ProcessorOfEachComputer) {
    struct Case {
        const char* tree;
        const char* machineType;
        const char* name;
        const char* architecture;
        const char* identifier;
        const char* level;
        const char* revision;
        const char* count;
    };
    // The level equals the family number. The revision is the model and the stepping as two-digit
    // hex bytes: 158 and 10 give "9e0a", 113 and 0 give "7100", and 15 and 11 give "0f0b".
    const Case cases[] = {
        {"intel-laptop", "x86_64", "Intel(R) Core(TM) i7-8750H CPU @ 2.20GHz", "AMD64",
         "Intel64 Family 6 Model 158 Stepping 10, GenuineIntel", "6", "9e0a", "12"},
        {"amd-laptop", "x86_64", "AMD Ryzen 5 3600 6-Core Processor", "AMD64",
         "AMD64 Family 23 Model 113 Stepping 0, AuthenticAMD", "23", "7100", "7"},
        {"desktop", "i686", "Intel(R) Core(TM)2 Duo CPU     E6550  @ 2.33GHz", "x86",
         "x86 Family 6 Model 15 Stepping 11, GenuineIntel", "6", "0f0b", "2"},
    };
    for (const auto& c : cases) {
        const FixedSession session(c.machineType);
        const facts::MachineFacts machine = facts::LinuxSystemFacts(Trees / c.tree, session).machine();
        EXPECT_EQ(machine.processorName, c.name) << c.tree;
        EXPECT_EQ(machine.processorArchitecture, c.architecture) << c.tree;
        EXPECT_EQ(machine.processorIdentifier, c.identifier) << c.tree;
        EXPECT_EQ(machine.processorLevel, c.level) << c.tree;
        EXPECT_EQ(machine.processorRevision, c.revision) << c.tree;
        EXPECT_EQ(machine.processorCount, c.count) << c.tree;
    }
}

TEST(LinuxSystemFacts, MissingFilesGiveEmptyValues) {
    const FixedSession session("aarch64");
    // A root that does not exist makes every file read fail.
    facts::LinuxSystemFacts facts(Trees / "no-such-computer", session);
    const facts::MachineFacts machine = facts.machine();
    // Every text fact read from the tree is empty.
    for (const std::string* text : {&machine.computerName, &machine.userDomain, &machine.platform, &machine.systemName,
                                    &machine.systemVersion, &machine.systemBuild, &machine.kernelRelease,
                                    &machine.processorName, &machine.processorIdentifier, &machine.processorLevel,
                                    &machine.processorRevision, &machine.processorCount})
        EXPECT_EQ(*text, "");
    EXPECT_TRUE(machine.drives.empty());
    EXPECT_EQ(machine.mouseButtons, std::nullopt);
    EXPECT_EQ(machine.board, std::nullopt);
    // The architecture still comes from the session's machine type, which needs no file.
    EXPECT_EQ(machine.processorArchitecture, "ARM64");
    // The power bytes take the same unknown and no-battery values as a computer without power
    // supplies.
    EXPECT_EQ(machine.acLineStatus, 255);
    EXPECT_EQ(machine.batteryFlag, 128);
    const facts::MemoryStatus memory = facts.memory();
    // A zero total is the value the memory panel shows as empty memory fields.
    EXPECT_EQ(memory.totalBytes, 0u);
    EXPECT_EQ(memory.millisecondsSinceBoot, 0u);
}

TEST(LinuxSystemFacts, ArchitectureNamesForMachineTypes) {
    struct Case { const char* machine; const char* architecture; };
    // Known machine types map to the names Windows uses; other types pass through unchanged.
    const Case cases[] = {{"x86_64", "AMD64"}, {"i586", "x86"},    {"aarch64", "ARM64"},
                          {"armv7l", "ARM"},   {"riscv64", "riscv64"}, {"ppc64le", "ppc64le"}};
    for (const auto& c : cases) {
        const FixedSession session(c.machine);
        EXPECT_EQ(facts::LinuxSystemFacts(Trees / "desktop", session).machine().processorArchitecture, c.architecture);
    }
    // Another vendor's 64-bit processor is named by the machine type.
    const FixedSession riscv("riscv64");
    // The rest of the identifier still comes from the desktop tree's processor, whatever the
    // machine type.
    EXPECT_EQ(facts::LinuxSystemFacts(Trees / "desktop", riscv).machine().processorIdentifier,
              "riscv64 Family 6 Model 15 Stepping 11, GenuineIntel");
}
