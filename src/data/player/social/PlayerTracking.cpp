/*
 * Converts the tracking data between JSON, its stored record and live state. The JSON functions
 * are written by hand because maxGross needs its own conversion on writing; the other members go
 * through the shared member macros. The constructor supplies the first version when none is
 * stored, and ToDto then writes it, so later loads keep that version after the application is
 * updated.
 */
#include "data/player/social/PlayerTracking.h"

#include <charconv>

#include "common/Constants.h"
#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"

namespace Model::Players {
namespace {

// The float as the double of its shortest text, so that 0.1f is written "0.1"
// and still reads back as the same float.
double ShortestDouble(float value) {
    // Without a precision, to_chars gives the fewest digits that read back as the same float, and
    // 32 characters hold any of them. Widening 0.1f directly would give about 0.10000000149
    // instead. from_chars works on the range up to `end`, so no terminating zero is needed.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0;
    std::from_chars(text, end, wide);
    return wide;
}

}  // namespace

void to_json(nlohmann::json& json, const TrackingDto& record) {
    json = nlohmann::json::object();
    // maxGross is left out of this list on purpose and written below; a new member must be added
    // both here and to the list in from_json.
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HOTEL_JSON_WRITE_MEMBER_, initVer, timeInGame, lastVisit, advertisingId,
                                             trackingEnabled, playGamesUserId, isPayer, fixedLesson890,
                                             aBTest10CurrencyConverted, segment, segmentTime))
    if (record.maxGross) json["maxGross"] = ShortestDouble(*record.maxGross);
}

void from_json(const nlohmann::json& json, TrackingDto& record) {
    Core::Utils::JsonHelper::ExpectObject(json, "TrackingDto");
    // maxGross needs no special case here, since narrowing the stored double gives back the
    // original float.
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HOTEL_STORED_JSON_READ_MEMBER_, initVer, timeInGame, lastVisit,
                                             advertisingId, trackingEnabled, playGamesUserId, isPayer, fixedLesson890,
                                             aBTest10CurrencyConverted, segment, maxGross, segmentTime))
}

}  // namespace Model::Players

namespace Model::Players::SubStates {

using Core::Utils::CommonUtils;

PlayerTracking::PlayerTracking(const std::optional<TrackingDto>& dto) {
    // Comes before the early return so that a player without a record also gets a version.
    initVer = dto && dto->initVer ? *dto->initVer : std::string(Core::Constants::clientVersionText);
    if (!dto) return;
    timeInGame = dto->timeInGame;
    lastVisit = dto->lastVisit;
    advertisingId = dto->advertisingId;
    trackingEnabled = dto->trackingEnabled.value_or(false);
    playGamesUserId = dto->playGamesUserId;
    isPayer = dto->isPayer.value_or(false);
    fixedLesson890 = dto->fixedLesson890.value_or(false);
    aBTest10CurrencyConverted = dto->aBTest10CurrencyConverted.value_or(false);
    segment = dto->segment;
    maxGross = dto->maxGross;
    segmentTime = CommonUtils::DateTimeOffsetFromNullableUnixSeconds(dto->segmentTime);
}

TrackingDto PlayerTracking::ToDto() const {
    TrackingDto dto;
    dto.initVer = initVer;
    dto.timeInGame = timeInGame;
    dto.lastVisit = lastVisit;
    dto.advertisingId = advertisingId;
    dto.trackingEnabled = CommonUtils::TrueOrNull(trackingEnabled);
    dto.playGamesUserId = playGamesUserId;
    dto.isPayer = CommonUtils::TrueOrNull(isPayer);
    dto.fixedLesson890 = CommonUtils::TrueOrNull(fixedLesson890);
    dto.aBTest10CurrencyConverted = CommonUtils::TrueOrNull(aBTest10CurrencyConverted);
    dto.segment = segment;
    dto.maxGross = maxGross;
    // segmentTime counts whole seconds, so its raw count is already the Unix time the record
    // holds.
    if (segmentTime) dto.segmentTime = segmentTime->time_since_epoch().count();
    return dto;
}

}  // namespace Model::Players::SubStates
