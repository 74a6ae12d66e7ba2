/*
 * Scans JSON text for depth and value count in one pass without allocating per value, and lets the
 * library parse it only when both bounds hold. The two readers share that scan and differ in how
 * they report failure: one throws, the other returns a discarded value.
 */
#include "platform/json/BoundedJson.h"

namespace Platform {

bool JsonWithinBounds(std::string_view text, const JsonBounds& bounds, size_t* byte, std::string* why) {
    // Counts brackets open at this point; a depth equal to maxDepth still passes.
    int depth = 0;
    // Every value but the first follows an opening bracket, a comma or a colon.
    size_t values = 1;
    bool inString = false;
    bool escaped = false;
    const auto refuse = [&](size_t at, const char* reason) {
        if (byte) *byte = at;
        if (why) *why = reason;
        return false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                if (++depth > bounds.maxDepth)
                    return refuse(i, ("The JSON is nested deeper than " + std::to_string(bounds.maxDepth) + " (at byte " +
                                      std::to_string(i) + ")").c_str());
                [[fallthrough]];
            case ',':
            case ':':
                // For [1,2] the count goes from 1 to 2 at the bracket and 3 at the comma: the
                // array and two numbers. An empty [] also counts 2, one more than it holds. With
                // maxValues at size_t(-1) this is never true.
                if (++values > bounds.maxValues)
                    return refuse(i, ("The JSON holds more than " + std::to_string(bounds.maxValues) + " values (at byte " +
                                      std::to_string(i) + ")").c_str());
                break;
            case '}':
            case ']':
                // Stops at 0, so stray closing brackets cannot earn extra depth for later opening
                // ones.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return true;
}

template <typename Json>
Json ParseBoundedJson(std::string_view text, const JsonBounds& bounds) {
    size_t byte = 0;
    std::string why;
    if (!JsonWithinBounds(text, bounds, &byte, &why)) throw JsonBoundError(why, byte);
    return Json::parse(text);
}

template <typename Json>
Json ParseBoundedJsonOrDiscarded(std::string_view text, const JsonBounds& bounds) {
    if (!JsonWithinBounds(text, bounds)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

// The template bodies are visible only here, so another JSON type needs its own instantiation or
// its callers fail to link.
template nlohmann::json ParseBoundedJson<nlohmann::json>(std::string_view, const JsonBounds&);
template nlohmann::ordered_json ParseBoundedJson<nlohmann::ordered_json>(std::string_view, const JsonBounds&);
template nlohmann::json ParseBoundedJsonOrDiscarded<nlohmann::json>(std::string_view, const JsonBounds&);
template nlohmann::ordered_json ParseBoundedJsonOrDiscarded<nlohmann::ordered_json>(std::string_view, const JsonBounds&);

}  // namespace Platform
