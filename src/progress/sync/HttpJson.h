#pragma once
// The JSON forms of the HTTP client's calls. Bodies are written with the JSON
// writer's defaults (every member, absent ones as null, no indentation); replies
// are read with the reader's defaults, through the bounded reader of outside JSON
// (platform/json/BoundedJson.h). A text that is no JSON of the type, or is past
// the reader's bounds, fails with a JsonFormatError whose message quotes nothing
// of the text (a reply may carry a credential).

#include <string>
#include <string_view>

#include "foundation/core/log/Errors.h"
#include "platform/async/Task.h"
#include "platform/json/BoundedJson.h"
#include "platform/json/Json.h"
#include "progress/sync/HttpClient.h"

namespace Core::Managers::Network {

class JsonFormatError : public Core::Utils::GameError {
public:
    using GameError::GameError;
    const char* TypeName() const noexcept override { return "JsonFormatError"; }
};

// The reader's error as a JsonFormatError: where it failed, not what it read.
[[noreturn]] void ThrowJsonFormatError(const nlohmann::json::exception& error);

template <typename A>
A ParseJson(const std::string& text) {
    try {
        return ::Platform::ParseBoundedJson(text).get<A>();
    } catch (const ::Platform::JsonBoundError& e) {
        throw JsonFormatError(e.what());
    } catch (const nlohmann::json::exception& e) {
        ThrowJsonFormatError(e);
    }
}

template <typename A>
std::string WriteJson(const A& record) {
    const nlohmann::json json = record;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <typename A>
::Platform::Task<A> GetJson(HttpClient& client, std::string url, bool log) {
    const std::string text = co_await client.GetText(std::move(url), log);
    co_return ParseJson<A>(text);
}

// The reply is parsed first and saved only when it parses: a bad reply never
// replaces a good cache. A failed write fails the call.
template <typename A>
::Platform::Task<A> GetAndSaveJson(HttpClient& client, std::string url, std::string savePath, bool log) {
    const std::string text = co_await client.GetText(std::move(url), log);
    A value = ParseJson<A>(text);
    HttpClient::Save(savePath, text);
    co_return value;
}

template <typename A, typename B>
::Platform::Task<B> PostJson(HttpClient& client, std::string url, const A& data, bool log) {
    const std::string text = co_await client.PostString(std::move(url), WriteJson(data), log);
    co_return ParseJson<B>(text);
}

}  // namespace Core::Managers::Network
