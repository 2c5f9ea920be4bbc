#pragma once
// Opens web and mail links with the desktop's default handler. Tests put a recorder in its place.

#include <QUrl>

namespace links {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Returns false when nothing could open the link; callers may ignore it.
    virtual bool open(const QUrl& link) = 0;

    // The desktop's handler: QDesktopServices on Linux, the shell's "open" verb on Windows.
    static LinkOpener& desktop();
};

}  // namespace links
