/*
 * Finds the byte ranges that turn one text into another, and moves old positions past such a
 * range. changedParts splits both texts at CR LF with linesOf. When both have the same number of
 * lines, each differing line is trimmed by betweenSharedEnds to a part placed at that line's
 * offset. Otherwise one part covers the whole texts.
 */
#include "controls/ChangedParts.h"

#include <algorithm>

namespace controls {

namespace {

// The part between what the two texts share at their start and at their end, placed at `offset`.
// A CR LF is never split: it shows as one character.
ChangedPart betweenSharedEnds(std::string_view before, std::string_view after, std::size_t offset) {
    std::size_t front = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (front < shorter && before[front] == after[front]) ++front;
    std::size_t back = 0;
    while (back < shorter - front && before[before.size() - 1 - back] == after[after.size() - 1 - back]) ++back;
    // Example: "a\r\nb" becomes "a\rb" (whole texts). front stops at 2, behind the CR, and steps
    // back to 1; back is 1. The part replaces bytes 1 to 3 ("\r\n") with "\r".
    if (front > 0 && before[front - 1] == '\r') --front;
    // This check looks at `before` only, at the first byte of the shared end.
    if (back > 0 && before[before.size() - back] == '\n') --back;
    return {offset + front, offset + before.size() - back, std::string(after.substr(front, after.size() - front - back))};
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

}  // namespace

std::vector<ChangedPart> changedParts(std::string_view before, std::string_view after) {
    if (before == after) return {};
    const std::vector<std::string_view> oldLines = linesOf(before), newLines = linesOf(after);
    if (oldLines.size() != newLines.size()) return {betweenSharedEnds(before, after, 0)};
    std::vector<ChangedPart> parts;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < oldLines.size(); ++i) {
        if (oldLines[i] != newLines[i]) parts.push_back(betweenSharedEnds(oldLines[i], newLines[i], offset));
        // Adding 2 steps over the CR LF that linesOf dropped, so offset stays a byte position in
        // `before`.
        offset += oldLines[i].size() + 2;
    }
    return parts;
}

std::size_t placeAfter(std::size_t place, const ChangedPart& part) {
    if (place <= part.from) return place;
    // Example: a part from 4 to 6 whose bytes are five long moves place 10 to 13, keeps place 3,
    // and sends place 5 to 4.
    if (place >= part.to) return place - (part.to - part.from) + part.bytes.size();
    return part.from;
}

}  // namespace controls
