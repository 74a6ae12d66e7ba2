#pragma once
// What of an address or a body may reach the log: never a query string, a
// credential (any member whose name holds "auth", "token" or "secret", at any
// depth), a device or advertising id (names holding "deviceId" or "advertis", any
// case) or the player record a signed envelope carries (only its size is
// written); members the protocol does not name, and long texts, appear by name
// and size only. Control characters are written escaped, so no outside text can
// start a log line of its own.

#include <string>
#include <string_view>

namespace Core::Managers::Network {

class LogRedaction {
public:
    // The address with its query replaced by "?[redacted]".
    static std::string Url(std::string_view url);
    // A JSON body with credentials left out, envelope data, unknown members and
    // long texts as "[N bytes]"; a body that is not JSON as "[N bytes]".
    static std::string Body(std::string_view body);
    // The text with control characters as \n, \r, \t or \xHH.
    static std::string Text(std::string_view text);

    // Texts longer than this are written as their size; a body's line longer than
    // `maxBodyChars` is cut.
    static constexpr size_t maxTextChars = 200;
    static constexpr size_t maxBodyChars = 4096;
};

}  // namespace Core::Managers::Network
