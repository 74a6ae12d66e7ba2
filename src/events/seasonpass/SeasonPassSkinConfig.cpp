/*
 * Turns a skin's JSON text into a complete set of template paths, and maps each skin that has art
 * to the asset key of that text. Parsing is all or nothing: a config is returned only when each of
 * its fields was read as a non-empty string, so users of it need not test for blank paths. Bad
 * input leaves by ArgumentError, while a skin without art is an ordinary empty result.
 */
#include "events/seasonpass/SeasonPassSkinConfig.h"

#include <nlohmann/json.hpp>

#include "foundation/core/log/Errors.h"
#include "platform/json/BoundedJson.h"

namespace Core::AppModule::Happenings::SeasonPass {
namespace {

constexpr const char* seasonPassesDir = "Assets/App/SeasonPass/";

}  // namespace

SeasonPassSkinConfig SeasonPassSkinConfig::FromJson(const std::string& text) {
    const nlohmann::json json = ::Platform::ParseBoundedJsonOrDiscarded(text);
    // A discarded parse result is not an object either, so malformed text ends here as well as a
    // valid array or number.
    if (!json.is_object()) throw Core::Utils::ArgumentError("A season-pass skin configuration is not a JSON object");
    SeasonPassSkinConfig config;
    const auto read = [&json](const char* name, std::string& field) {
        const auto it = json.find(name);
        // The type test must come before get, which throws the JSON library's own error on a
        // non-string. An empty string counts as missing.
        if (it == json.end() || !it->is_string() || it->get<std::string>().empty())
            throw Core::Utils::ArgumentError(std::string("A season-pass skin configuration has no ") + name);
        field = it->get<std::string>();
    };
    read("screenTemplate", config.screenTemplate);
    read("goldScreenTemplate", config.goldScreenTemplate);
    read("tutorialScreenTemplate", config.tutorialScreenTemplate);
    read("purchaseDoneScreenTemplate", config.purchaseDoneScreenTemplate);
    read("startScreenTemplate", config.startScreenTemplate);
    read("infoTokenScreenTemplate", config.infoTokenScreenTemplate);
    read("overScreenTemplate", config.overScreenTemplate);
    read("discountPopupTemplate", config.discountPopupTemplate);
    read("doubleWinPopupTemplate", config.doubleWinPopupTemplate);
    read("offerPopupTemplate", config.offerPopupTemplate);
    read("bankSlotTemplate", config.bankSlotTemplate);
    read("levelColumnTemplate", config.levelColumnTemplate);
    read("tagSaleTimerTemplate", config.tagSaleTimerTemplate);
    return config;
}

std::optional<std::string> SkinConfigPath(Model::Happenings::SeasonPassSkin skin) {
    switch (skin) {
        case Model::Happenings::SeasonPassSkin::cabaret:
            return std::string(seasonPassesDir) + "CabaretSeason/SeasonPassSkinConfig.json";
        case Model::Happenings::SeasonPassSkin::halloween:
            return std::string(seasonPassesDir) + "HalloweenSeason/SeasonPassSkinConfig.json";
        case Model::Happenings::SeasonPassSkin::none:
            break;
    }
    // Reached by none and by a value outside the enum, as the switch has no default.
    return std::nullopt;
}

}  // namespace Core::AppModule::Happenings::SeasonPass
