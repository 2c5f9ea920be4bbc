// The report's "Ubicación" and "Idioma": the native names of the user's country and language, the
// language's own name and not its regional variant's, in the locale's own script.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "system/session/LocaleNames.h"

TEST(LocaleNames, TheLanguagesOwnNameAndTheCountrysInTheLocalesScript) {
    struct Case { const char* locale; const char* language; const char* country; };
    const Case cases[] = {
        {"en_US", "English", "United States"},
        {"en_GB", "English", "United Kingdom"},
        {"es_ES", "español", "España"},
        {"es_MX", "español", "México"},
        {"pt_PT", "português", "Portugal"},
        {"fr_CA", "français", "Canada"},
        {"de_AT", "Deutsch", "Österreich"},
        {"nl_BE", "Nederlands", "België"},
        {"sr_RS", "српски", "Србија"},
        {"sr_Latn_RS", "srpski", "Srbija"},
        {"zh_TW", "繁體中文", "台灣"},
        {"ca_ES@valencia", "català", "Espanya"},
        {"ja_JP", "日本語", "日本"},
        {"C", "English", "United States"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(session::nativeLanguageName(locale), QString::fromUtf8(c.language));
        EXPECT_EQ(session::nativeCountryName(locale), QString::fromUtf8(c.country));
    }
}
