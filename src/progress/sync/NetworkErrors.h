#pragma once
// The two ways an HTTP call fails: no reply from the server, or an error status.

#include <cstdint>
#include <exception>
#include <string>

#include "foundation/core/log/Errors.h"

namespace Core::Managers::Network {

// No reply from the server (connection, name, TLS, time-out, receive), or a simulated failure.
class NetworkException : public Core::Utils::GameError {
public:
    // "Cannot perform {method} {url} {error}  {error} [N bytes]" (the reply's size, nothing when none)
    NetworkException(const std::string& method, const std::string& url, const std::string& error, const std::string& reply);
    const char* TypeName() const noexcept override { return "NetworkException"; }
};

// The server answered with an error status.
class HttpException : public Core::Utils::GameError {
public:
    // "NOT OK: {method} {url} - code {code} {error}"
    HttpException(const std::string& method, const std::string& url, int64_t responseCode, const std::string& error);
    const char* TypeName() const noexcept override { return "HttpException"; }
    int64_t responseCode = 0;
};

// True for a failure that says nothing about the server's answer: a NetworkException,
// or an HttpException without a status or carrying a transport error text.
bool IsNetworkException(const std::exception* exception);
bool IsNetworkException(const std::exception_ptr& exception);

}  // namespace Core::Managers::Network
