#pragma once
// The support mail link.

#include <string>
#include <string_view>

namespace Core::Utils::Platform {

class PlatformSupportUtils {
public:
    // Opens a new mail to the address with the device's mail application; answers true.
    static bool OpenMailto(std::string_view email, std::string_view subject, std::string_view body);
    // The text escaped for a link, with blanks as "%20" and a plus sign as "%2B".
    static std::string EscapeUrl(std::string_view url);
    static std::string GetPlatformSupportEmail();
};

}  // namespace Core::Utils::Platform
