#pragma once
// Declares the JSON conversions of a record in its header without pulling in the
// JSON library; the record's .cpp defines them with HOTEL_JSON_RECORD
// (foundation/core/JsonHelper.h).
//
//   struct LivesDto { int count = 0; std::optional<int64_t> refillAt; };
//   HOTEL_JSON_DECLARE(LivesDto)

#include <nlohmann/json_fwd.hpp>

#define HOTEL_JSON_DECLARE(Type)                           \
    void to_json(nlohmann::json& json, const Type& record); \
    void from_json(const nlohmann::json& json, Type& record);
