#pragma once
// The JSON library as the game's headers include it. Its writer (what
// basic_json::dump and operator<< run) is compiled once, in Json.cpp, for
// nlohmann::json and nlohmann::ordered_json: it took about a second of every
// compiled unit that wrote JSON text.

#include <nlohmann/json.hpp>

extern template class nlohmann::detail::serializer<nlohmann::json>;
extern template class nlohmann::detail::serializer<nlohmann::ordered_json>;
