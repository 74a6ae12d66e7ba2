/*
 * Turns the JSON text of a test run's start into records, parsing the text first and converting it
 * second.
 */
#include "shell/automation/StartTestDto.h"

#include <nlohmann/json.hpp>

#include "foundation/core/json/JsonHelper.h"

namespace Core::Managers {
// Stands in the record's own namespace because nlohmann finds the conversions by
// argument-dependent lookup.
HOTEL_JSON_RECORD(InitLoadData, responsePayloadDto, socialUserId, updatePopup, afterUpdate, developerTools, showFbConnect)
}  // namespace Core::Managers

namespace Core::AppLifetime {

HOTEL_JSON_RECORD(TestAppFlagsDto, tutorialAutoStart, hideAdsButtons, disableUpgradePopupAutoOpening,
                  disableDailyBonusPopupAutoOpening, disableLevelStart, disableAchievementNotifications,
                  disableAdvReelPopupAutoOpening)
HOTEL_JSON_RECORD(StartTestDto, player, initLoadData, appFlags, systemLang, happeningMetaMode, fakeHappenings)

StartTestDto StartTestDto::FromJsonText(std::string_view text) {
    return Core::Utils::JsonHelper::Parse(text).get<StartTestDto>();
}

}  // namespace Core::AppLifetime
