#pragma once
// Windows' side of LinkOpener: a link, web or mail, goes to the shell's "open" verb, and the user's
// browser or mail program takes it. Tests hand it a stand-in for the shell.

#include <QUrl>
#include <windows.h>
#include <shellapi.h>

#include "system/links/LinkOpener.h"

namespace links {

class ShellLinkOpener : public LinkOpener {
public:
    using ShellExecuteCall = decltype(&ShellExecuteW);

    explicit ShellLinkOpener(ShellExecuteCall shellExecute = ShellExecuteW) : shellExecute_(shellExecute) {}

    // The link in its fully encoded form, as the shell takes a URL.
    bool open(const QUrl& link) override;

private:
    ShellExecuteCall shellExecute_;
};

}  // namespace links
