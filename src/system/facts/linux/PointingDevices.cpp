/*
 * Counts the computer's mouse buttons from the kernel's input device list. mouseButtons walks the
 * list's device blocks, which blank lines separate, notes for each block whether it has a mouseN
 * handler and what its key bitmap is, and at each block's end counts the mouse button bits of a
 * pointing device, keeping the most over all devices.
 */
#include "system/facts/linux/PointingDevices.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <vector>

#include "system/facts/linux/FactFiles.h"

namespace facts::linuxfacts {
namespace {

// Mouse buttons are the kernel's key codes BTN_LEFT (0x110) to BTN_TASK (0x117).
constexpr unsigned FirstMouseButton = 0x110;
constexpr unsigned MouseButtonCount = 8;
constexpr unsigned BitsPerWord = sizeof(unsigned long) * 8;

std::vector<std::string_view> blankSeparated(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = trimmed(text)).empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// A pointing device is one the kernel gives a mouse handler: "H: Handlers=mouse0 event3".
bool hasMouseHandler(std::string_view handlers) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::string_view handler : blankSeparated(handlers)) {
        constexpr std::string_view mouse = "mouse";
        // "mouse0" counts; "mouse" alone, or a name with anything but digits after it, does not.
        if (handler.starts_with(mouse) && handler.size() > mouse.size() &&
            std::all_of(handler.begin() + mouse.size(), handler.end(), isDigit))
            return true;
    }
    return false;
}

// How many mouse buttons a device's key bitmap holds. The kernel writes the bitmap as words in
// hexadecimal, the highest first.
int buttonsInKeyBitmap(std::string_view bitmap) {
    const std::vector<std::string_view> words = blankSeparated(bitmap);
    int buttons = 0;
    for (unsigned code = FirstMouseButton; code < FirstMouseButton + MouseButtonCount; ++code) {
        const std::size_t index = code / BitsPerWord;
        if (index >= words.size()) continue;
        // With 64-bit words, BTN_LEFT 0x110 = 272 is bit 16 of word 4 counted from the last:
        // "1f0000 0 0 0 0" sets bits 16 to 20 there, giving 5 buttons. A bitmap too short to hold
        // the word, or a word that does not parse, counts no button.
        const std::string_view word = words[words.size() - 1 - index];
        unsigned long value = 0;
        std::from_chars(word.data(), word.data() + word.size(), value, 16);
        buttons += (value >> (code % BitsPerWord)) & 1 ? 1 : 0;
    }
    return buttons;
}

}  // namespace

std::optional<int> mouseButtons(const std::filesystem::path& root) {
    const auto devices = readText(root / "proc/bus/input/devices");
    if (!devices) return std::nullopt;
    int most = 0;
    bool pointing = false;
    std::string_view keys;
    const auto endOfDevice = [&] {
        if (pointing) most = std::max(most, buttonsInKeyBitmap(keys));
        pointing = false;
        keys = {};
    };
    for (std::string_view line : splitLines(*devices)) {
        // A blank line ends a device block; the H: and B: lines of a block may come in either
        // order.
        if (trimmed(line).empty()) endOfDevice();
        constexpr std::string_view handlersKey = "H: Handlers=", keysKey = "B: KEY=";
        if (line.starts_with(handlersKey)) pointing = hasMouseHandler(line.substr(handlersKey.size()));
        if (line.starts_with(keysKey)) keys = line.substr(keysKey.size());
    }
    endOfDevice();
    // 0 when the list is readable but has no mouse device; nullopt only when it cannot be read.
    return most;
}

}  // namespace facts::linuxfacts
