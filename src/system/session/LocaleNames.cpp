#include "system/session/LocaleNames.h"

#include <QLocale>
#include <QMap>

namespace session {
namespace {

// The C locale ("C", "POSIX", "C.UTF-8") is the POSIX locale, American English.
QLocale named(const QLocale& locale) {
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

}  // namespace

// Qt names each regional variant ("American English", "español de España") where the language has
// one; the name that most of the language's locales in that script share is the language's own.
QString nativeLanguageName(const QLocale& locale) {
    const QLocale wanted = named(locale);
    QMap<QString, int> names;
    for (const QLocale& each : QLocale::matchingLocales(wanted.language(), wanted.script(), QLocale::AnyTerritory))
        ++names[each.nativeLanguageName()];
    QString shared = wanted.nativeLanguageName();
    int most = 0;
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        if (name.value() > most) {
            most = name.value();
            shared = name.key();
        }
    return shared;
}

QString nativeCountryName(const QLocale& locale) { return named(locale).nativeTerritoryName(); }

}  // namespace session
