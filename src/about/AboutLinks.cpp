/*
 * Builds the mail link from the fixed address, a subject made of the fixed start plus the
 * program's name, and the fixed body. Both field values pass through percentEncode, so an "&" or
 * "?" in the name stays inside the subject.
 */
#include "about/AboutLinks.h"

namespace about {

std::string mailLink(std::string_view programName) {
    std::string subject(SubjectStart);
    subject += programName;
    std::string link = "mailto:";
    link += MakerEmail;
    link += "?Subject=" + percentEncode(subject);
    link += "&body=" + percentEncode(Body);
    return link;
}

std::string percentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // At most three output characters per input byte.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // High four bits, then low four: a space (0x20) becomes "%20".
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace about
