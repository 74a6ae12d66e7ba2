/*
 * Instantiates the library's serializer for the two types declared extern.
 */
#include "platform/json/Json.h"

template class nlohmann::detail::serializer<nlohmann::json>;
template class nlohmann::detail::serializer<nlohmann::ordered_json>;
