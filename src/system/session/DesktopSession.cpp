/*
 * Answers facts::Session for a Linux desktop from the process environment, the user database, Qt's
 * system locale and screen, and uname. thisComputer() pairs one such session with LinuxSystemFacts
 * rooted at "/".
 */
#include "system/session/DesktopSession.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSize>
#include <cstdlib>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

#include "system/facts/linux/LinuxSystemFacts.h"
#include "system/session/LocaleNames.h"
#include "system/session/ThisComputer.h"

namespace session {

namespace {

struct UserEntry {
    std::string name;
    std::string home;
};

// The process's user as the user database knows it; empty when it has no entry.
UserEntry processUser() {
    passwd entry{};
    passwd* found = nullptr;
    // Room for the entry's strings; an entry that needs more makes getpwuid_r fail, which reads as
    // no entry.
    std::vector<char> buffer(16384);
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
    return {found->pw_name, found->pw_dir};
}

}  // namespace

std::string DesktopSession::variable(const char* name) const {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both read as empty.
    return value ? value : "";
}

std::string DesktopSession::loginName() const { return processUser().name; }

std::string DesktopSession::homeFolder() const {
    const std::string home = variable("HOME");
    // HOME wins; the user database gives the folder only when HOME is unset or empty.
    if (!home.empty()) return home;
    return processUser().home;
}

std::string DesktopSession::GetInfo(int lInfo) const {
    const QLocale locale = QLocale::system();
    switch (lInfo) {
        case LOCALE_SNATIVECTRYNAME: return nativeCountryName(locale).toStdString();
        case LOCALE_SNATIVELANGNAME: return nativeLanguageName(locale).toStdString();
        // Only the two native-name items are answered; any other code gives an empty string.
        default: return "";
    }
}

std::optional<facts::Screen> DesktopSession::primaryScreen() const {
    // Only a QGuiApplication has screens, so with no application or a plain QCoreApplication there
    // is none to report.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen) return std::nullopt;
    // Qt's geometry is in device-independent pixels, and the ratio turns it into device pixels:
    // 1280x720 at 1.5 reports 1920x1080.
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    return facts::Screen{pixels.width(), pixels.height(), screen->depth(), 1};
}

facts::NumberSeparators DesktopSession::separators() const {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

std::string DesktopSession::machineType() const {
    utsname names{};
    return uname(&names) == 0 ? names.machine : "";
}

facts::SystemFacts& thisComputer() {
    // Declared first, so it is built before the facts made from it and, with statics destroyed in
    // reverse order, outlives them.
    static const DesktopSession session;
    static facts::LinuxSystemFacts facts("/", session);
    return facts;
}

}  // namespace session
