#pragma once
// A season-pass skin's list of view templates, read from the skin's configuration
// asset ("SeasonPass/<Skin>Season/SeasonPassSkinConfig.json" among the resources).
// Every season-pass view is made from one of these paths.

#include <cstdint>
#include <optional>
#include <string>

#include "data/player/happenings/SeasonPassSkin.h"
#include "foundation/core/EnumNames.h"

namespace Core::AppModule::Happenings::SeasonPass {

struct SeasonPassSkinConfig {
    std::string screenTemplate;
    std::string goldScreenTemplate;
    std::string tutorialScreenTemplate;
    std::string purchaseDoneScreenTemplate;
    std::string startScreenTemplate;
    std::string infoTokenScreenTemplate;
    std::string overScreenTemplate;
    std::string discountPopupTemplate;
    std::string doubleWinPopupTemplate;
    std::string offerPopupTemplate;
    std::string bankSlotTemplate;
    std::string levelColumnTemplate;
    std::string tagSaleTimerTemplate;

    // Reads the configuration's JSON object; fails naming the first missing field.
    static SeasonPassSkinConfig FromJson(const std::string& text);
};

// The resource key of a skin's configuration; none for a skin without art.
std::optional<std::string> SkinConfigPath(Model::Happenings::SeasonPassSkin skin);

enum class SeasonPassAssetsState : int32_t { unloaded = 0, loading = 1, loaded = 2 };

inline constexpr auto seasonPassAssetsStateNames = Core::Utils::MakeEnumNames<SeasonPassAssetsState>({
    {SeasonPassAssetsState::unloaded, "unloaded"},
    {SeasonPassAssetsState::loading, "loading"},
    {SeasonPassAssetsState::loaded, "loaded"}
});

constexpr const auto& EnumNamesOf(SeasonPassAssetsState) { return seasonPassAssetsStateNames; }
inline std::string ToString(SeasonPassAssetsState value) { return Core::Utils::EnumToString(value); }

}  // namespace Core::AppModule::Happenings::SeasonPass
