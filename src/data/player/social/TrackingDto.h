#pragma once
// The stored tracking and segmentation data. It carries device and account
// ids: the record is never written to the log.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct TrackingDto {
    std::optional<std::string> initVer;  // always written
    int32_t timeInGame = 0;              // seconds
    int64_t lastVisit = 0;               // Unix ms
    std::optional<std::string> advertisingId;
    std::optional<bool> trackingEnabled;
    std::optional<std::string> playGamesUserId;
    std::optional<bool> isPayer;
    std::optional<bool> fixedLesson890;
    std::optional<bool> aBTest10CurrencyConverted;
    std::optional<std::string> segment;
    std::optional<float> maxGross;
    std::optional<int64_t> segmentTime;  // Unix s

    bool operator==(const TrackingDto&) const = default;
};

HOTEL_JSON_DECLARE(TrackingDto)

}  // namespace Model::Players
