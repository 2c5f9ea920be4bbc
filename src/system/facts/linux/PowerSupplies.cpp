/*
 * Gathers the power state as the two bytes Windows reports by walking each entry of
 * sys/class/power_supply under the root. readPower lists and sorts the supplies, skips those whose
 * scope is Device, and folds mains and battery entries into flags and a running sum of charge
 * percents. chargePercent and levelByte then turn the average into the battery byte. Every
 * attribute is read as the trimmed first line of its file, so a missing file reads as empty text.
 */
#include "system/facts/linux/PowerSupplies.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "system/facts/linux/FactFiles.h"

namespace facts::linuxfacts {
namespace {

std::string attribute(const std::filesystem::path& supply, const char* name) {
    return std::string(trimmed(readFirstLine(supply / name).value_or("")));
}

std::optional<long long> numberAttribute(const std::filesystem::path& supply, const char* name) {
    return parseNumber(attribute(supply, name));
}

// The charge in percent: the kernel's own figure, else what is left of a full charge.
std::optional<double> chargePercent(const std::filesystem::path& battery) {
    // The kernel's capacity wins; only when it gives no number are the now/full pairs tried,
    // energy before charge. For example, energy_now 30000000 of energy_full 40000000 gives 75.
    if (const auto capacity = numberAttribute(battery, "capacity")) return static_cast<double>(*capacity);
    for (const auto& [now, full] : {std::pair{"energy_now", "energy_full"}, std::pair{"charge_now", "charge_full"}}) {
        const auto left = numberAttribute(battery, now);
        const auto whole = numberAttribute(battery, full);
        // The check that full is above zero keeps an empty full value from dividing by zero.
        if (left && whole && *whole > 0) return 100.0 * static_cast<double>(*left) / static_cast<double>(*whole);
    }
    return std::nullopt;
}

// For example, 80 gives 1, 50 gives 0, 20 gives 2 and 3 gives 4; exactly 66 and exactly 33 both
// give 0, because the tests are strict.
std::uint8_t levelByte(double percent) {
    if (percent > 66) return 1;
    if (percent < 5) return 4;
    if (percent < 33) return 2;
    return 0;
}

}  // namespace

PowerBytes readPower(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> supplies;
    std::error_code error;
    // With the error_code form, an unreadable folder yields no entries instead of throwing, which
    // leaves AC at 255 and battery at 128.
    for (const auto& entry : std::filesystem::directory_iterator(root / "sys/class/power_supply", error))
        supplies.push_back(entry.path());
    std::sort(supplies.begin(), supplies.end());

    bool mains = false, mainsOnline = false, battery = false, charging = false;
    double percentSum = 0;
    int percentCount = 0;
    for (const auto& supply : supplies) {
        if (attribute(supply, "scope") == "Device") continue;
        const std::string type = attribute(supply, "type");
        if (type == "Mains") {
            mains = true;
            mainsOnline = mainsOnline || attribute(supply, "online") == "1";
        } else if (type == "Battery" && attribute(supply, "present") != "0") {
            battery = true;
            charging = charging || attribute(supply, "status") == "Charging";
            if (const auto percent = chargePercent(supply)) {
                percentSum += *percent;
                ++percentCount;
            }
        }
    }

    PowerBytes power;
    power.acLineStatus = mainsOnline ? 1 : mains ? 0 : 255;
    if (battery && percentCount == 0) power.batteryFlag = 255;
    if (battery && percentCount > 0)
        power.batteryFlag = static_cast<std::uint8_t>(levelByte(percentSum / percentCount) + (charging ? 8 : 0));
    return power;
}

}  // namespace facts::linuxfacts
