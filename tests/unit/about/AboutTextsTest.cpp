/*
 * Checks the About box texts: the version title with every part written in full, the maker label
 * with a four-digit year, and a mailto link whose subject and body are each percent-encoded, so
 * that a program name cannot change the link's fields. The last test pins the encoding itself:
 * only unreserved characters pass, and every other byte becomes %XX.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "about/AboutLinks.h"
#include "about/AboutTexts.h"

TEST(AboutTexts, VersionIsWrittenWhole) {
    struct Case { int major, minor, revision; const char* title; };
    const Case cases[] = {{1, 0, 0, "Velnora v.1.0.0"}, {1, 0, 11, "Velnora v.1.0.11"}, {2, 10, 105, "Velnora v.2.10.105"}};
    // Parts are joined by dots with no padding or cutting, so revision 11 shows as 11 and 105 as
    // 105.
    for (const auto& c : cases) EXPECT_EQ(about::versionTitle("Velnora", c.major, c.minor, c.revision), c.title);
}

TEST(AboutTexts, MakerLabelCarriesTheYearInFourDigits) {
    EXPECT_EQ(about::makerLabel(2026), "Creado por Tolvek \u00A9 2026");
    // A year under 1000 is padded with zeros, so 987 becomes 0987.
    EXPECT_EQ(about::makerLabel(987), "Creado por Tolvek \u00A9 0987");
}

TEST(AboutLinks, MailLinkIsBuiltFromItsPiecesAndEncodedBeforeItLeaves) {
    EXPECT_EQ(about::mailLink("velnora"),
              "mailto:tolvek@velnora.example?Subject=" + about::percentEncode("Acerca del software velnora") +
                  "&body=" +
                  about::percentEncode("Estimado Tolvek, le envío este Email para felicitarlo por tan grandioso "
                                       "software, y además para expresarle el siguiente comentario: "));

    const std::string encoded = about::mailLink("velnora");
    EXPECT_EQ(encoded.substr(0, encoded.find("&body=")),
              "mailto:tolvek@velnora.example?Subject=Acerca%20del%20software%20velnora");
    EXPECT_NE(encoded.find("le%20env%C3%ADo%20este%20Email"), std::string::npos);
    EXPECT_EQ(encoded.substr(encoded.size() - 6), "%3A%20");  // the body still ends in ": "

    // A program name cannot add mail fields of its own.
    const std::string hostile = about::mailLink("x&cc=otro@ejemplo?bcc=y");
    EXPECT_EQ(hostile.find("&cc="), std::string::npos);
    EXPECT_NE(hostile.find("x%26cc%3Dotro%40ejemplo%3Fbcc%3Dy"), std::string::npos);
    // The only '&' left is the one before body=, and the only '?' is the one before Subject=,
    // because the name's own are encoded.
    EXPECT_EQ(std::count(hostile.begin(), hostile.end(), '&'), 1);
    EXPECT_EQ(std::count(hostile.begin(), hostile.end(), '?'), 1);
}

TEST(AboutLinks, PercentEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(about::percentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(about::percentEncode(" :&?=#%/"), "%20%3A%26%3F%3D%23%25%2F");
    // ñ is written as its two UTF-8 bytes, C3 and B1, and each is encoded.
    EXPECT_EQ(about::percentEncode("ñ"), "%C3%B1");
}
