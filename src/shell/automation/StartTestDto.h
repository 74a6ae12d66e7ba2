#pragma once
// What an automated test run starts the game with: the player, the initial load's
// data the server would have answered, the switches it forces, the system language,
// the live events' definition mode and definitions to use in place of the downloaded.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "data/player/PlayerDto.h"
#include "data/player/happenings/HappeningsMetaDto.h"
#include "progress/sync/SyncLoadRecords.h"
#include "shell/TestAppFlagsDto.h"

namespace Core::AppLifetime {

struct StartTestDto {
    std::optional<Model::Players::PlayerDto> player;
    std::optional<Core::Managers::InitLoadData> initLoadData;
    std::optional<TestAppFlagsDto> appFlags;
    std::optional<std::string> systemLang;
    std::optional<std::string> happeningMetaMode;
    std::optional<Model::Happenings::HappeningsMetaDto> fakeHappenings;

    // A JsonMemberError or a parse error names what does not fit.
    static StartTestDto FromJsonText(std::string_view text);
};

void to_json(nlohmann::json& json, const TestAppFlagsDto& record);
void from_json(const nlohmann::json& json, TestAppFlagsDto& record);
void to_json(nlohmann::json& json, const StartTestDto& record);
void from_json(const nlohmann::json& json, StartTestDto& record);

}  // namespace Core::AppLifetime

namespace Core::Managers {
void to_json(nlohmann::json& json, const InitLoadData& record);
void from_json(const nlohmann::json& json, InitLoadData& record);
}  // namespace Core::Managers
