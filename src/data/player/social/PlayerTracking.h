#pragma once
// Tracking and segmentation data. The advertising id and the games-service user
// id identify the player: they are never logged.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "data/player/social/TrackingDto.h"

namespace Model::Players::SubStates {

class PlayerTracking {
public:
    std::string initVer;    // the application version at the first start
    int32_t timeInGame = 0;  // seconds
    int64_t lastVisit = 0;   // Unix ms of the last start
    std::optional<std::string> advertisingId;
    bool trackingEnabled = false;
    std::optional<std::string> playGamesUserId;
    bool isPayer = false;
    bool fixedLesson890 = false;
    bool aBTest10CurrencyConverted = false;
    std::optional<std::string> segment;
    std::optional<float> maxGross;
    std::optional<std::chrono::sys_seconds> segmentTime;

    // A missing first version is the running application's.
    explicit PlayerTracking(const std::optional<TrackingDto>& dto);

    bool isSegmentLoaded() const { return segmentTime && segment; }
    bool isMaxGrossLoaded() const { return segmentTime && maxGross; }

    TrackingDto ToDto() const;
};

}  // namespace Model::Players::SubStates
