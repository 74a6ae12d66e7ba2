#pragma once
// The season pass on the application side: the running pass, the controller's
// state, the golden ticket's product, and what the routine step opens next. The
// views read it and call back into it; the views themselves are made from the
// loaded skin's templates (skinConfig) by the interface above this layer.

#include <cstdint>
#include <optional>
#include <string>

#include "data/player/happenings/ActiveHappening.h"
#include "data/player/happenings/PlayerHappeningSeasonPassState.h"
#include "events/seasonpass/SeasonPassSkinConfig.h"
#include "foundation/core/EnumNames.h"
#include "platform/async/Task.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Platform {
class Transform;
}

namespace Core::AppModule::Happenings::SeasonPass {

// newStepUnlocked: since the player last saw the season pass screen a level was
// passed, the golden ticket was obtained or the golden safe was reached.
enum class State : int32_t { inactive = 0, inProgress = 1, newStepUnlocked = 2 };

inline constexpr auto stateNames = Core::Utils::MakeEnumNames<State>({
    {State::inactive, "inactive"},
    {State::inProgress, "inProgress"},
    {State::newStepUnlocked, "newStepUnlocked"}
});

constexpr const auto& EnumNamesOf(State) { return stateNames; }
inline std::string ToString(State value) { return Core::Utils::EnumToString(value); }

using StartScreenType = Model::Players::SubStates::StartScreenType;

// The golden ticket's store products.
namespace Products {
inline constexpr const char* goldenTicketFor12 = "qv.golden_ticket_12";
inline constexpr const char* goldenTicketFor9 = "qv.golden_ticket_9";
inline constexpr const char* goldenTicketFor6 = "qv.golden_ticket_6";
inline constexpr const char* goldenTicketFor5 = "qv.golden_ticket_5";
inline constexpr const char* goldenTicketFor3 = "qv.golden_ticket_3";
inline constexpr const char* goldenTicketFor2 = "qv.golden_ticket_2";
inline constexpr const char* offerBest = "qv.golden_ticket_offer_1";          // the best-value rewards
inline constexpr const char* offerPlayersChoice = "qv.golden_ticket_offer_2";  // the ticket and the players' choice
}  // namespace Products

class SeasonPassCtl {
public:
    virtual ~SeasonPassCtl() = default;

    // A copy of the player's pass state as he last saw it on the season pass screen.
    virtual const Model::Players::SubStates::PlayerHappeningSeasonPassState& lastPopupScreenState() const = 0;
    virtual const std::optional<Model::Happenings::ActiveHappening>& ah() const = 0;
    // State not inactive and the pass's skin loaded.
    virtual bool isIconBtnVisible() const = 0;
    virtual State state() const = 0;
    virtual const Platform::ReadOnlyReactiveProperty<bool>& hasGoldenTicket() const = 0;
    // A running pass without the golden ticket, its skin loaded.
    virtual bool showGoldenTicketInShop() const = 0;
    // The running pass's token total and level; 0 without a pass.
    virtual int32_t realTokens() const = 0;
    virtual int32_t realLevel() const = 0;
    // The golden ticket on sale now; none for a non-paying player without a pass.
    virtual std::optional<std::string> productId() const = 0;
    // The "season-pass-slow-assets" developer flag file, read now.
    virtual bool slowAssets() const = 0;
    // What the hotel-view icon shows; it catches up after the income animation.
    virtual int32_t iconTokens() const = 0;
    virtual int32_t iconLevel() const = 0;
    virtual bool isOfferIconBtnVisible() const = 0;
    // The loaded skin's templates; none while no skin is loaded.
    virtual const SeasonPassSkinConfig* skinConfig() const = 0;

    // The routine step on the hotel view: at most one season-pass popup at a time.
    virtual Platform::Task<void> RunRoutineUpdate() = 0;
    virtual void SyncIconDataToReal() = 0;
    virtual void UpdateState() = 0;
    virtual bool IsMaxLevelReached() const = 0;
    virtual bool IsGoldenSafeReached() const = 0;
    // The hotel-view icon: the screen in the furthest hotel, a tooltip elsewhere.
    virtual void OnIconBtnClick(Platform::Transform* tooltipAnchor) = 0;
    // The season pass screen calls it once it has shown the new progress.
    virtual void UpdateLastPopupState() = 0;
    virtual void OnOfferIconBtnClick() = 0;
    virtual bool CanStartSeasonPassLesson(Model::Happenings::SeasonPassSkin skin) const = 0;
    // Now is Unix seconds of the server clock.
    virtual bool IsDiscountActive(int64_t now) const = 0;
    virtual bool IsDoubleWinActive(int64_t now) const = 0;
    // "-25%", "-50%", "-75%" while the discount window is open; none otherwise.
    virtual std::optional<std::string> GetCurrentSaleValue() const = 0;
    // The crossed-out full price's text while the discount window is open.
    virtual std::optional<std::string> GetCurrentFullPrice() const = 0;

    // Queues the season pass screen (the player's click unless automatic); ends
    // when it has left the queue.
    virtual Platform::Task<void> ShowPopup(bool automatic) = 0;
    virtual Platform::Task<void> ShowOfferScreen(bool automatic) = 0;
    // The offer popup calls it after a pack was bought: its screens and rewards.
    virtual Platform::Task<void> AfterOfferBuy() = 0;
};

}  // namespace Core::AppModule::Happenings::SeasonPass
