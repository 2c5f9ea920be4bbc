/*
 * Gathers the report's facts on Linux by combining the readers of the kernel's and the system's
 * files, all resolved under root_, with what session_ answers about the running program. machine()
 * fills MachineFacts field by field, memory() parses the memory and uptime files, and separators()
 * passes the session's answer on. Nothing is cached: each call reads the files again.
 */
#include "system/facts/linux/LinuxSystemFacts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "system/facts/linux/FactFiles.h"
#include "system/facts/linux/MountTable.h"
#include "system/facts/linux/OperatingSystem.h"
#include "system/facts/linux/PointingDevices.h"
#include "system/facts/linux/PowerSupplies.h"
#include "system/facts/linux/Processor.h"

namespace facts {

using namespace linuxfacts;

LinuxSystemFacts::LinuxSystemFacts(std::filesystem::path root, const Session& session)
    : root_(std::move(root)), session_(session) {}

// Only the first line counts, trimmed; an unreadable file gives empty text rather than an error.
std::string LinuxSystemFacts::file(const char* relative) const {
    return std::string(trimmed(readFirstLine(root_ / relative).value_or("")));
}

MachineFacts LinuxSystemFacts::machine() {
    MachineFacts facts;
    facts.computerName = file("proc/sys/kernel/hostname");
    facts.userName = session_.loginName();
    // Needs computerName read above, since the domain may come from the host name.
    facts.userDomain = userDomain(root_, facts.computerName);
    facts.country = session_.GetInfo(Session::LOCALE_SNATIVECTRYNAME);
    facts.language = session_.GetInfo(Session::LOCALE_SNATIVELANGNAME);
    facts.systemDrive = "/";
    facts.drives = readDrives(root_);
    facts.mouseButtons = mouseButtons(root_);
    facts.screen = session_.primaryScreen();
    facts.platform = file("proc/sys/kernel/ostype");
    facts.systemName = distributionName(root_);
    facts.kernelRelease = file("proc/sys/kernel/osrelease");
    // Uses kernelRelease, which must be read first.
    const KernelVersion kernel = kernelVersion(facts.kernelRelease);
    facts.systemVersion = kernel.version;
    facts.systemBuild = kernel.build;
    facts.board = board();
    facts.processorName = ReadKey(ProcessorNameKey);
    const ProcessorFacts processor = readProcessor(root_, session_.machineType());
    facts.processorArchitecture = processor.architecture;
    facts.processorIdentifier = processor.identifier;
    facts.processorLevel = processor.level;
    facts.processorRevision = processor.revision;
    facts.processorCount = processor.count;
    const PowerBytes power = readPower(root_);
    facts.acLineStatus = power.acLineStatus;
    facts.batteryFlag = power.batteryFlag;
    facts.systemRoot = "/";
    facts.programFiles = "/usr/bin";
    facts.userProfile = session_.homeFolder();
    const std::string temporary = session_.variable("TMPDIR");
    // temp and tmp both get TMPDIR, or /tmp when it is empty or unset.
    facts.temp = facts.tmp = temporary.empty() ? "/tmp" : temporary;
    facts.path = session_.variable("PATH");
    return facts;
}

std::string LinuxSystemFacts::ReadKey(const std::string& Value) const {
    // Any other key, even one that differs only in case, gives empty text.
    return Value == ProcessorNameKey ? processorName(root_) : "";
}

// Vendor and name of the board from the firmware's tables; none when neither can be read.
std::optional<Board> LinuxSystemFacts::board() const {
    const auto vendor = readFirstLine(root_ / "sys/class/dmi/id/board_vendor");
    const auto name = readFirstLine(root_ / "sys/class/dmi/id/board_name");
    if (!vendor && !name) return std::nullopt;
    return Board{vendor.value_or(""), name.value_or("")};
}

MemoryStatus LinuxSystemFacts::memory() {
    MemoryStatus status;
    const std::string meminfo = readText(root_ / "proc/meminfo").value_or("");
    // Takes the first line that starts with key, e.g. "MemTotal:       16318424 kB": the text
    // after the key is trimmed, cut at its first blank and parsed, giving 16318424. A missing
    // line, text that does not parse or a negative number gives 0.
    const auto kilobytes = [&](std::string_view key) -> std::uint64_t {
        for (std::string_view line : splitLines(meminfo)) {
            if (!line.starts_with(key)) continue;
            std::string_view value = trimmed(line.substr(key.size()));
            value = value.substr(0, value.find(' '));
            return static_cast<std::uint64_t>(std::max(0LL, parseNumber(value).value_or(0)));
        }
        return 0;
    };
    // The file counts in kibibytes, hence the factor 1024; a missing file leaves both totals at 0.
    status.totalBytes = kilobytes("MemTotal:") * 1024;
    status.availableBytes = kilobytes("MemAvailable:") * 1024;

    // The seconds since boot, suspend included, with two decimals: "4606.87 7142.93".
    const std::string uptime = file("proc/uptime");
    std::string_view seconds = std::string_view(uptime).substr(0, uptime.find(' '));
    const std::size_t dot = seconds.find('.');
    const auto whole = parseNumber(seconds.substr(0, dot));
    // Up to three decimals are kept and padded with zeros: "4606.87" gives whole 4606 and fraction
    // "870", so 4606870 milliseconds; a value without a dot gives fraction "000".
    std::string fraction(dot == std::string_view::npos ? "" : seconds.substr(dot + 1, 3));
    fraction.resize(3, '0');
    const auto thousandths = parseNumber(fraction);
    // An unreadable or malformed uptime leaves millisecondsSinceBoot at 0.
    if (whole && thousandths && *whole >= 0 && *thousandths >= 0)
        status.millisecondsSinceBoot =
            static_cast<std::uint64_t>(*whole) * 1000 + static_cast<std::uint64_t>(*thousandths);
    return status;
}

NumberSeparators LinuxSystemFacts::separators() { return session_.separators(); }

}  // namespace facts
