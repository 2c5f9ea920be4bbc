#include "AboutLinks.h"

namespace AboutLinks {

std::string MailLinkText(std::string_view programName) {
    std::string link = "mailto:";
    link += MakerEmail;
    link += "?Subject=";
    link += SubjectStart;
    link += programName;
    link += "&";
    link += "body=";
    link += Body;
    return link;
}

std::string EncodedMailLink(std::string_view programName) {
    std::string subject(SubjectStart);
    subject += programName;
    std::string link = "mailto:";
    link += MakerEmail;
    link += "?Subject=" + PercentEncode(subject);
    link += "&body=" + PercentEncode(Body);
    return link;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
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
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace AboutLinks
