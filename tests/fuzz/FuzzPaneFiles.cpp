// The panes' file rules on any bytes: a file's text never exceeds the pane, the source pane holds
// whole line breaks only, and the result pane gives back what a save of it wrote.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "textfiles/TextFiles.h"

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
    return 0;
}
