#pragma once
// What the season pass controller shows and asks of the game above its layer.
// The interface fills SeasonPassViews (every show queues its view and ends when
// the view has left the queue); the game's wiring fills SeasonPassGame. An
// empty function shows nothing, answers false or none.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "platform/async/Task.h"

namespace Platform {
class Transform;
}

namespace Core::AppModule::Happenings::SeasonPass {

struct SeasonPassViews {
    std::function<bool()> hasHotelViewScreen;
    // The hotel-view icon: its skin's picture, shown or hidden, the token income.
    std::function<void()> updateIcon;
    std::function<void(bool visible)> setIconVisible;
    std::function<Platform::Task<void>()> playIconIncome;
    // The hotel-view button of the offer, shown while the offer may be bought.
    std::function<void(bool visible)> setOfferIconVisible;

    std::function<Platform::Task<void>(bool automatic)> showScreen;
    std::function<Platform::Task<void>(StartScreenType type)> showStartScreen;
    std::function<Platform::Task<void>(const std::string& cause)> showDiscountPopup;
    std::function<Platform::Task<void>(const std::string& cause)> showDoubleWinPopup;
    std::function<Platform::Task<void>(bool automatic)> showOfferScreen;
    std::function<Platform::Task<void>()> showPurchaseDone;
    std::function<Platform::Task<void>()> showOverScreen;
    // A gift screen (skin empty, claim button) with a title key or none; onClaimed
    // runs when the player claims.
    std::function<Platform::Task<void>(std::vector<Model::Rewards::Reward> rewards,
                                       std::optional<std::string> titleKey, std::function<void()> onClaimed)>
        showGift;
    // "Tooltops.eventActiveInHotel$1" naming the hotel at the anchor for 2 s, unless shown.
    std::function<void(Platform::Transform* anchor, int32_t hotelId)> showHotelTooltip;
    // Gives the routine chain's input back before a popup opens.
    std::function<void()> enableRoutineInput;
};

// The skin's configuration from the resources; fails when it cannot be read.
using SeasonPassSkinLoader = std::function<Platform::Task<SeasonPassSkinConfig>(Model::Happenings::SeasonPassSkin skin)>;

// The commands and the services the controller uses, run through the game's
// command module (each throws when its command is refused).
struct SeasonPassGame {
    std::function<void(int32_t passId, Core::Utils::DateTimeOffset now, StartScreenType type)> startScreenShown;
    std::function<void(int32_t passId, Core::Utils::DateTimeOffset now, int32_t skipped)> discountStarted;
    std::function<void(int32_t passId, Core::Utils::DateTimeOffset now)> doubleWinStarted;
    std::function<void(int32_t passId, Core::Utils::DateTimeOffset now)> offerScreenShown;
    std::function<void(bool isPayer)> savePayingStatus;
    // The screen was shown, in that controller state.
    std::function<void(int32_t passId, int32_t state)> popupShown;
    // One reward group's collection at the end of a season; levelIdx -1 is the
    // free reward of level zero.
    std::function<void(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta, int32_t levelIdx,
                       bool isGold, const std::vector<Model::Rewards::Reward>& rewards)>
        collectReward;
    std::function<void(const std::shared_ptr<const Model::Happenings::HappeningMeta>& meta,
                       const std::vector<Model::Rewards::Reward>& rewards)>
        collectGoldenSafe;
    // Grants a bought pack's rewards and spends the pack item, in one save.
    std::function<void(const std::vector<Model::Rewards::Reward>& rewards, const std::string& idText)> applyOfferRewards;
    // The store's price text of a product, when the store knows it.
    std::function<std::optional<std::string>(const std::string& productId)> priceTitle;
    // Analytics: a click with its count 1, the cause and the pass's id text.
    std::function<void(const std::string& click, const std::string& cause, const std::string& seasonPassId)> reportClick;

    std::function<bool()> isInMaxAvailableHotel;
    std::function<int32_t()> maxAvailableHotelId;
    std::function<bool()> isTutorialBusy;
    // The tutorial has lessons (one of them introduces the pass); without them the pass
    // does not wait for its start lesson.
    std::function<bool()> isTutorialEnabled;
    std::function<bool()> isTutorialAutoStartEnabled;
    // Starts the lesson of that trigger when one applies.
    std::function<bool(const std::string& trigger)> tryStartLesson;
    // The hotel view's input, given back (with a forced notification).
    std::function<void()> enableHotelViewInput;
};

}  // namespace Core::AppModule::Happenings::SeasonPass
