#pragma once
// Where the About window's links lead, and the mail link to the maker. Plain C++, no Qt.

#include <string>
#include <string_view>

namespace about {

// The maker's addresses, kept in this one place.
inline constexpr std::string_view MakerEmail = "tolvek@velnora.example";
inline constexpr std::string_view DonationPage = "https://velnora.example/donar";
inline constexpr std::string_view ProductPage = "https://velnora.example/velnora";
inline constexpr std::string_view LicenceDeed = "https://creativecommons.org/licenses/by-nc-nd/4.0/deed.es";

inline constexpr std::string_view SubjectStart = "Acerca del software ";
inline constexpr std::string_view Body =
    "Estimado Tolvek, le envío este Email para felicitarlo por tan grandioso software, y además para "
    "expresarle el siguiente comentario: ";

// The mail link to the maker: "mailto:", the address, "?Subject=Acerca del software " and the
// executable's name without its extension, then "&body=" and the greeting, the subject and body
// values percent-encoded as UTF-8 so that no character of the program's name can add or change a
// mail field. Texts are UTF-8.
std::string mailLink(std::string_view programName);

// Every byte but the unreserved characters (letters, digits, "-", ".", "_", "~") as %XX.
std::string percentEncode(std::string_view text);

}  // namespace about
