#pragma once
// The native names of a locale's language and country, as the report shows them: the language's own
// name, not its regional variant's ("English" for en_US, not "American English"; "español" for
// es_ES), in the locale's own script ("srpski" for sr_Latn_RS, "српски" for sr_RS).

#include <QString>

class QLocale;

namespace session {

QString nativeLanguageName(const QLocale& locale);
QString nativeCountryName(const QLocale& locale);

}  // namespace session
