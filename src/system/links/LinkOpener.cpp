/*
 * One DesktopLinkOpener, made on the first call and shared afterwards, passes each link to
 * QDesktopServices.
 */
#include "system/links/LinkOpener.h"

#include <QDesktopServices>

namespace links {

namespace {
class DesktopLinkOpener : public LinkOpener {
public:
    bool open(const QUrl& link) override { return QDesktopServices::openUrl(link); }
};
}  // namespace

LinkOpener& LinkOpener::desktop() {
    static DesktopLinkOpener opener;
    return opener;
}

}  // namespace links
