#include "about/WindowsSystemAbout.h"

#include <shellapi.h>

#include <QImage>
#include <QString>

#include "about/AboutTexts.h"
#include "platform/FocusReturn.h"
#include "platform/WindowsHandle.h"
#include "version/Version.h"

namespace about {

namespace {

// The icon as Windows holds it, destroyed with this object.
class OwnedIcon {
public:
    explicit OwnedIcon(const QIcon& icon) : handle_(icon.pixmap(32, 32).toImage().toHICON()) {}
    ~OwnedIcon() {
        if (handle_) DestroyIcon(handle_);
    }
    OwnedIcon(const OwnedIcon&) = delete;
    OwnedIcon& operator=(const OwnedIcon&) = delete;
    HICON get() const { return handle_; }

private:
    HICON handle_;
};

}  // namespace

void showShellAbout(const SystemAboutRequest& request, const ShellAboutCall& shellAbout) {
    const OwnedIcon icon(request.icon);
    const platform::FocusReturn focusReturn;
    shellAbout(platform::nativeWindow(request.owner), QString::fromUtf8(version::ProductName).toStdWString(),
               QString::fromStdString(makerLabel(request.year)).toStdWString(), icon.get());
}

// Windows shows its own version and the memory free itself; the box is modal over the owner.
void showSystemAbout(const SystemAboutRequest& request) {
    showShellAbout(request, [](HWND owner, const std::wstring& application, const std::wstring& other, HICON icon) {
        ShellAboutW(owner, application.c_str(), other.c_str(), icon);
    });
}

}  // namespace about
