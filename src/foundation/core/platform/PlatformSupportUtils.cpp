/*
 * Builds the support mail link, percent-encoding subject and body byte by byte, and hands it to
 * the device layer to open.
 */
#include "foundation/core/platform/PlatformSupportUtils.h"

#include "foundation/core/platform/PlatformSettings.h"
#include "platform/device/Links.h"

namespace Core::Utils::Platform {
namespace {

bool StaysAsItIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '*';
}

}  // namespace

std::string PlatformSupportUtils::EscapeUrl(std::string_view url) {
    // Form encoding writes a blank as "+"; a link wants "%20", and a plus sign of
    // the text is already "%2B", so every blank becomes "%20" directly.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    // The worst case is three characters for each byte, so the text does not reallocate while it
    // grows.
    escaped.reserve(url.size() * 3);
    for (char ch : url) {
        // Unsigned, so that bytes from 0x80 up give a hex index of 0 to 15: the UTF-8 bytes C3 A9
        // become "%C3%A9".
        auto c = static_cast<unsigned char>(ch);
        if (StaysAsItIs(c)) {
            escaped.push_back(ch);
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            escaped.push_back('%');
            escaped.push_back(hex[c >> 4]);
            escaped.push_back(hex[c & 0x0F]);
        }
    }
    return escaped;
}

// The address goes in as given. Escaping turns an "&" in the subject or body into "%26", so it
// cannot start another field of the link.
bool PlatformSupportUtils::OpenMailto(std::string_view email, std::string_view subject, std::string_view body) {
    ::Platform::Device::OpenUrl("mailto:" + std::string(email) + "?subject=" + EscapeUrl(subject) +
                                "&body=" + EscapeUrl(body));
    return true;
}

std::string PlatformSupportUtils::GetPlatformSupportEmail() { return PlatformSettings::supportEmail; }

}  // namespace Core::Utils::Platform
