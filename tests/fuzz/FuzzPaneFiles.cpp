// The panes' file rules on any bytes: a file's text never exceeds the pane, the source pane holds
// whole line breaks only, the result pane gives back what a save of it wrote, and a file streamed
// in blocks (split where its first byte says) gives the text of the whole file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "textfiles/PaneRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    using namespace textfiles;

    const PaneText source = toPane(Pane::Source, file);
    if (source.text.size() > PaneLimit) __builtin_trap();
    for (std::size_t i = 0; i < source.text.size(); ++i) {
        const bool cr = source.text[i] == '\r', lf = source.text[i] == '\n';
        if (cr && (i + 1 == source.text.size() || source.text[i + 1] != '\n')) __builtin_trap();
        if (lf && (i == 0 || source.text[i - 1] != '\r')) __builtin_trap();
    }

    const PaneText result = toPane(Pane::Result, file);
    if (result.text.size() > PaneLimit) __builtin_trap();
    if (resultPaneText(fileBytes(file)) != file) __builtin_trap();

    const std::size_t blockSize = file.empty() ? 1 : static_cast<unsigned char>(file.front()) % 19 + 1;
    for (const Pane pane : {Pane::Source, Pane::Result}) {
        PaneTextStream stream(pane);
        std::string text;
        for (std::size_t at = 0; at < file.size(); at += blockSize) stream.add(file.substr(at, blockSize), text);
        stream.finish(text);
        if (text != (pane == Pane::Source ? sourcePaneText(file) : resultPaneText(file))) __builtin_trap();
    }
    return 0;
}
