#pragma once
// The one reader of JSON text that comes from outside the program or from its
// stored files: a request body, a server's reply, a downloaded or saved file, a
// text carried inside another (a receipt's payload). Before anything is built the
// text is scanned, and one nested deeper than the bound or holding more values
// than the bound is refused: the JSON library recurses over what it built (to
// write it, to compare it), and every value it builds costs memory.
//
// Every reader of such text goes through here; nothing recurses over JSON from
// outside that did not.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace Platform {

struct JsonBounds {
    // No record the game reads or exchanges comes near this depth.
    int maxDepth = 64;
    // Values (objects, arrays, members' names, scalars) the text may hold.
    size_t maxValues = 200'000;

    // Texts from a peer or a stored file of the game.
    static constexpr JsonBounds Outside() { return {}; }
    // The game's own content (scenes, templates, clips): deeper hierarchies, any size.
    static constexpr JsonBounds Content() { return {512, size_t(-1)}; }
};

// A text past a bound; its message tells which bound and where, never the text.
class JsonBoundError : public std::runtime_error {
public:
    JsonBoundError(const std::string& what, size_t byte) : std::runtime_error(what), byte(byte) {}
    size_t byte;
};

// Whether the text stays within the bounds (a scan of the brackets, commas and
// colons outside strings; the text need not be valid JSON); when not, `byte` is
// where it went past and `why` says which bound.
bool JsonWithinBounds(std::string_view text, const JsonBounds& bounds, size_t* byte = nullptr, std::string* why = nullptr);

// The JSON value of the text: a JsonBoundError past the bounds, else the library's
// parse_error for a text that is no JSON.
template <typename Json = nlohmann::json>
Json ParseBoundedJson(std::string_view text, const JsonBounds& bounds = JsonBounds::Outside());

// As ParseBoundedJson, but any text that cannot be read gives a discarded value
// (`is_discarded()`), as the library's parse(text, nullptr, false) does.
template <typename Json = nlohmann::json>
Json ParseBoundedJsonOrDiscarded(std::string_view text, const JsonBounds& bounds = JsonBounds::Outside());

// Both readers are compiled once, in BoundedJson.cpp, for nlohmann::json and
// nlohmann::ordered_json: the library's parser took about two seconds of each
// compiled unit that called it.
extern template nlohmann::json ParseBoundedJson<nlohmann::json>(std::string_view, const JsonBounds&);
extern template nlohmann::ordered_json ParseBoundedJson<nlohmann::ordered_json>(std::string_view, const JsonBounds&);
extern template nlohmann::json ParseBoundedJsonOrDiscarded<nlohmann::json>(std::string_view, const JsonBounds&);
extern template nlohmann::ordered_json ParseBoundedJsonOrDiscarded<nlohmann::ordered_json>(std::string_view,
                                                                                          const JsonBounds&);

}  // namespace Platform
