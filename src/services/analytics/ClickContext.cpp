/*
 * Writes click details and counter states as JSON, leaving out optional fields that have no value,
 * so a reader can tell an unset field from one set to 0 or to empty text.
 */
#include "services/analytics/ClickContext.h"

namespace Core::Managers::Analytics {
namespace {

template <typename T>
void Put(nlohmann::json& out, const char* key, const std::optional<T>& value) {
    if (value) out[key] = *value;
}

}  // namespace

nlohmann::json ClickContext::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    Put(out, "productId", productId);
    Put(out, "priceValue", priceValue);
    Put(out, "priceCurrency", priceCurrency);
    Put(out, "value", value);
    Put(out, "goal", goal);
    Put(out, "maxGoal", maxGoal);
    // The achievement goes out as its number, not its name, so renumbering the enum changes the
    // reported data.
    if (achievementId) out["achievementId"] = static_cast<int32_t>(*achievementId);
    Put(out, "rewardItem", rewardItem);
    Put(out, "rewardValue", rewardValue);
    Put(out, "tier", tier);
    Put(out, "cause", cause);
    Put(out, "tooltips", tooltips);
    Put(out, "seasonPassId", seasonPassId);
    Put(out, "wardrobeOfferSkin", wardrobeOfferSkin);
    Put(out, "wardrobeOfferBoosterId", wardrobeOfferBoosterId);
    Put(out, "wardrobeOfferGems", wardrobeOfferGems);
    return out;
}

nlohmann::json StatCounterState::ToJson() const {
    // The value is written even when it is 0; the four fields below it depend on being set.
    nlohmann::json out{{"value", value}};
    Put(out, "tier", tier);
    Put(out, "goal", goal);
    Put(out, "startTime", startTime);
    Put(out, "timeWindow", timeWindow);
    return out;
}

}  // namespace Core::Managers::Analytics
