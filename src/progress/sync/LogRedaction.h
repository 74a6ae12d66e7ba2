#pragma once
// What of an address or a body may reach the log: never a query string, a
// credential (any member whose name holds "auth", "token" or "secret"), a device
// or advertising id (names holding "deviceId" or "advertis", any case) or the
// player record a signed envelope carries (only its size is written).

#include <string>
#include <string_view>

namespace Core::Managers::Network {

class LogRedaction {
public:
    // The address with its query replaced by "?[redacted]".
    static std::string Url(std::string_view url);
    // A JSON body with credentials left out and envelope data as "[N bytes]"; a body
    // that is not JSON as "[N bytes]".
    static std::string Body(std::string_view body);
};

}  // namespace Core::Managers::Network
