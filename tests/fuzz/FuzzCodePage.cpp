// The code page's two mappings on any input: every byte string comes back exactly through the
// pane's display form and through the clipboard's form, and any Unicode text that enters a pane
// becomes bytes that then come back unchanged.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "codepage/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (codepage::fromUnicodeText(codepage::toPaneDisplay(bytes)) != bytes) __builtin_trap();
    if (codepage::fromUnicodeText(codepage::toClipboardText(bytes)) != bytes) __builtin_trap();

    // The same input read as UTF-16, as pasted or dropped text arrives.
    const QString pasted =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data), static_cast<qsizetype>(size / 2));
    const std::string entered = codepage::fromUnicodeText(pasted);
    if (codepage::fromUnicodeText(codepage::toPaneDisplay(entered)) != entered) __builtin_trap();
    return 0;
}
