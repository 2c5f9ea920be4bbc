// The Linux fact readers on any file contents: the input is cut at 0xFF bytes into the contents of
// the files below, written into a root folder of their own, and the whole report's facts and the
// memory panel's are read from it. A part that is missing removes its file.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ios>
#include <optional>
#include <string>
#include <string_view>

#include "system/facts/Session.h"
#include "system/facts/SystemFacts.h"
#include "system/facts/linux/LinuxSystemFacts.h"

namespace {

// The files filled from the input, in the order its parts are taken; each path is relative to
// root().
constexpr const char* FactFiles[] = {
    "proc/cpuinfo", "proc/meminfo", "proc/mounts", "proc/uptime", "proc/bus/input/devices",
    "etc/os-release", "usr/lib/os-release", "etc/hosts", "proc/sys/kernel/hostname",
    "proc/sys/kernel/domainname", "proc/sys/kernel/osrelease", "proc/sys/kernel/ostype",
    "sys/devices/system/cpu/online", "sys/class/dmi/id/board_vendor", "sys/class/dmi/id/board_name",
    "sys/class/power_supply/BAT0/type", "sys/class/power_supply/BAT0/status",
    "sys/class/power_supply/BAT0/capacity", "sys/class/power_supply/BAT0/present",
    "sys/class/power_supply/BAT0/scope", "sys/class/power_supply/BAT0/energy_now",
    "sys/class/power_supply/BAT0/energy_full", "sys/class/power_supply/AC/type",
    "sys/class/power_supply/AC/online", "sys/class/block/sr0/device/type", "sys/class/block/sr0/removable",
};

// Every answer is fixed, so only the files' contents change from one input to the next.
class FixedSession : public facts::Session {
public:
    // Every variable reads the same, whatever its name.
    std::string variable(const char*) const override { return "/tmp"; }
    std::string loginName() const override { return "ana"; }
    std::string homeFolder() const override { return "/home/ana"; }
    std::string GetInfo(int) const override { return "España"; }
    std::optional<facts::Screen> primaryScreen() const override { return facts::Screen{1024, 768, 24, 1}; }
    facts::NumberSeparators separators() const override { return {",", "."}; }
    std::string machineType() const override { return "x86_64"; }
};

const std::filesystem::path& root() {
    // Made once per process. The process ID in the name keeps runs side by side from sharing
    // files, and every parent folder in FactFiles exists before the first input.
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("velnora-fuzz-facts-" + std::to_string(::getpid()));
        for (const char* file : FactFiles) std::filesystem::create_directories((made / file).parent_path());
        // Removes the folder at exit; root() returns the same static path there.
        std::atexit([] { std::filesystem::remove_all(root()); });
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* file : FactFiles) {
        const std::filesystem::path path = root() / file;
        // Once the input runs out, each remaining file is removed, so a file left by an earlier,
        // longer input is not read.
        if (rest.empty()) {
            std::filesystem::remove(path);
            continue;
        }
        // find gives npos when no 0xFF is left, and min turns that into the whole rest. For
        // "ab\xFFc", cpuinfo gets "ab" and meminfo gets "c".
        const std::size_t end = std::min(rest.find('\xFF'), rest.size());
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(rest.data(), static_cast<std::streamsize>(end));
        // Skips the part and its 0xFF. For the last part, which has no 0xFF, min stops at the end:
        // in "ab\xFFc", the "c" has end 1, so min(2, 1) removes just 1.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const FixedSession session;
    // Reads from root() rather than the system's own folders; only that the calls return matters,
    // so their results are dropped.
    facts::LinuxSystemFacts computer(root(), session);
    (void)computer.machine();
    (void)computer.memory();
    return 0;
}
