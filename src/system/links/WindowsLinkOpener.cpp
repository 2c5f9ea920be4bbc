#include "system/links/WindowsLinkOpener.h"

#include <QString>
#include <string>

namespace links {

bool ShellLinkOpener::open(const QUrl& link) {
    const std::wstring text = link.toString(QUrl::FullyEncoded).toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(shellExecute_(nullptr, L"open", text.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;  // the shell's codes up to 32 are its errors
}

LinkOpener& LinkOpener::desktop() {
    static ShellLinkOpener opener;
    return opener;
}

}  // namespace links
