/*
 * Reads the first processor's block of proc/cpuinfo into a key-to-value map and turns its vendor,
 * family, model and stepping into the Windows-style identifier, level and revision texts. The
 * architecture comes from the kernel's machine type through architecture and familyName. The
 * processor count comes from adding up the range list in sys/devices/system/cpu/online with
 * countOfList. processorName and readProcessor each parse the file on their own.
 */
#include "system/facts/linux/Processor.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <ios>
#include <map>
#include <optional>
#include <string_view>

#include "system/facts/linux/FactFiles.h"

namespace facts::linuxfacts {
namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

// "key<tabs> : value" lines of the first processor only. The file holds one block per processor
// and is made as it is read, so reading stops at the end of the first block.
Fields firstProcessor(const std::filesystem::path& cpuinfo) {
    Fields fields;
    std::ifstream in(cpuinfo, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines before any field are skipped, and the first blank line after fields ends the
        // block, so later processors are never read.
        if (trimmed(line).empty()) {
            if (fields.empty()) continue;
            break;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string_view text = line;
        // emplace keeps an existing key, so if a key repeats within the block, its first value
        // stays.
        fields.emplace(trimmed(text.substr(0, colon)), trimmed(text.substr(colon + 1)));
    }
    return fields;
}

// The map's transparent comparator lets find take the string_view key without building a string.
std::optional<long long> numberField(const Fields& fields, std::string_view key) {
    const auto found = fields.find(key);
    return found == fields.end() ? std::nullopt : parseNumber(found->second);
}

std::string textField(const Fields& fields, std::string_view key) {
    const auto found = fields.find(key);
    return found == fields.end() ? "" : found->second;
}

bool isX86_32(std::string_view machine) {
    return machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686";
}

bool isX86_64(std::string_view machine) { return machine == "x86_64" || machine == "amd64"; }

std::string architecture(const std::string& machine) {
    if (isX86_64(machine)) return "AMD64";
    if (isX86_32(machine)) return "x86";
    if (machine == "aarch64" || machine == "arm64") return "ARM64";
    // The ARM64 names are tested first because "arm64" also starts with "arm"; any other machine
    // starting with "arm", such as "armv7l", gives "ARM".
    if (machine.rfind("arm", 0) == 0) return "ARM";
    return machine;
}

std::string familyName(const std::string& machine, std::string_view vendor) {
    // An x86_64 machine from any other vendor falls through to its machine text.
    if (isX86_64(machine) && vendor == "GenuineIntel") return "Intel64";
    if (isX86_64(machine) && vendor == "AuthenticAMD") return "AMD64";
    if (isX86_32(machine)) return "x86";
    return machine;
}

// How many processors a list such as "0-3,5,7-8" names; nullopt when it is not such a list.
std::optional<long long> countOfList(std::string_view list) {
    long long count = 0;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view range = list.substr(0, comma);
        const std::size_t dash = range.find('-');
        // For "0-3,5,7-8": 0-3 counts 4, 5 counts 1 because without a dash last equals first, and
        // 7-8 counts 2, for 7 in all. A backward range such as "3-1" fails the whole list, and an
        // empty list gives 0.
        const auto first = parseNumber(range.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : parseNumber(range.substr(dash + 1));
        if (!first || !last || *last < *first) return std::nullopt;
        count += *last - *first + 1;
        // When no comma remains, the whole rest is dropped, which ends the loop.
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return count;
}

}  // namespace

std::string processorName(const std::filesystem::path& root) {
    return textField(firstProcessor(root / "proc/cpuinfo"), "model name");
}

ProcessorFacts readProcessor(const std::filesystem::path& root, const std::string& machine) {
    const Fields fields = firstProcessor(root / "proc/cpuinfo");
    ProcessorFacts processor;
    processor.architecture = architecture(machine);

    const std::string vendor = textField(fields, "vendor_id");
    const auto family = numberField(fields, "cpu family");
    const auto model = numberField(fields, "model");
    const auto stepping = numberField(fields, "stepping");
    if (family) processor.level = std::to_string(*family);
    if (model && stepping) {
        char revision[8];
        // Each part is masked to one byte, so it prints in at most two hex digits and the four
        // digits plus NUL fit the eight-char buffer; model 158 and stepping 10 give "9e0a".
        std::snprintf(revision, sizeof revision, "%02x%02x", static_cast<unsigned>(*model & 0xFF),
                      static_cast<unsigned>(*stepping & 0xFF));
        processor.revision = revision;
    }
    // The identifier is built only when all four fields are present; otherwise it stays empty
    // while level and revision may still be set.
    if (family && model && stepping && !vendor.empty())
        processor.identifier = familyName(machine, vendor) + " Family " + std::to_string(*family) + " Model " +
                               std::to_string(*model) + " Stepping " + std::to_string(*stepping) + ", " + vendor;

    const auto online = readFirstLine(root / "sys/devices/system/cpu/online");
    // An unreadable online file, or a list that does not parse, leaves count empty.
    if (const auto count = online ? countOfList(trimmed(*online)) : std::nullopt)
        processor.count = std::to_string(*count);
    return processor;
}

}  // namespace facts::linuxfacts
