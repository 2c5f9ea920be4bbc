/*
 * Derives the computer's domain, distribution name and kernel version from files under a root
 * folder. userDomain tries the kernel's NIS domain, then the host name's own dots, then the hosts
 * file; distributionName reads os-release; kernelVersion parses the release text with two small
 * takers of digits and dots.
 */
#include "system/facts/linux/OperatingSystem.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <vector>

#include "system/facts/linux/FactFiles.h"

namespace facts::linuxfacts {
namespace {

std::string_view afterFirstDot(std::string_view name) {
    const std::size_t dot = name.find('.');
    // "box.example.org" gives "example.org"; a name without a dot gives empty text.
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> found;
    while (true) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
        found.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return found;
}

// The full name of the host: the first name on the first hosts line that lists it.
std::string fullNameFromHosts(const std::filesystem::path& root, std::string_view hostName) {
    const std::string hosts = readText(root / "etc/hosts").value_or("");
    for (std::string_view line : splitLines(hosts)) {
        // Everything after # is a comment and is ignored.
        line = line.substr(0, line.find('#'));
        const auto names = words(line);
        // Starts at 1 to skip the address in the first column: an address followed by
        // "box.example.org box" matches "box" and gives "box.example.org". When the first name is
        // the bare host name, the result has no dot and the domain stays empty.
        for (std::size_t i = 1; i < names.size(); ++i)
            if (names[i] == hostName) return std::string(names[1]);
    }
    return "";
}

// An os-release value: quotes removed and the shell's backslash escapes undone.
std::string unquoted(std::string_view value) {
    // Quotes are removed only when the same quote opens and closes the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash is dropped and the character after it kept as is, inside single quotes too;
        // a backslash at the very end stays.
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

// Leading decimal digits of `text`, taken off it.
std::string takeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && std::isdigit(static_cast<unsigned char>(text[count]))) ++count;
    std::string digits(text.substr(0, count));
    text.remove_prefix(count);
    return digits;
}

bool takeDot(std::string_view& text) {
    if (text.empty() || text.front() != '.') return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::string userDomain(const std::filesystem::path& root, const std::string& hostName) {
    const std::string nis(trimmed(readFirstLine(root / "proc/sys/kernel/domainname").value_or("")));
    // "(none)" is treated like an empty domain.
    if (!nis.empty() && nis != "(none)") return nis;
    if (hostName.empty()) return "";
    if (hostName.find('.') != std::string::npos) return std::string(afterFirstDot(hostName));
    const std::string fullName = fullNameFromHosts(root, hostName);
    return std::string(afterFirstDot(fullName));
}

std::string distributionName(const std::filesystem::path& root) {
    auto osRelease = readText(root / "etc/os-release");
    // The second file is tried only when the first cannot be read, not when it lacks PRETTY_NAME.
    if (!osRelease) osRelease = readText(root / "usr/lib/os-release");
    const std::string text = osRelease.value_or("");
    constexpr std::string_view key = "PRETTY_NAME=";
    for (std::string_view line : splitLines(text))
        if (line.substr(0, key.size()) == key) return unquoted(trimmed(line.substr(key.size())));
    return "";
}

KernelVersion kernelVersion(const std::string& release) {
    std::string_view rest = release;
    KernelVersion kernel;
    const std::string major = takeDigits(rest);
    // Major and minor both need digits with a dot between, else both parts stay empty: "6" alone
    // gives nothing, "6.1-rc" gives version 6.1 and no build.
    if (major.empty() || !takeDot(rest)) return kernel;
    const std::string minor = takeDigits(rest);
    if (minor.empty()) return kernel;
    kernel.version = major + "." + minor;
    if (takeDot(rest)) kernel.build = takeDigits(rest);
    return kernel;
}

}  // namespace facts::linuxfacts
