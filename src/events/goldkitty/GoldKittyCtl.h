#pragma once
// The gold kitty: a piggy bank of gems that level wins fill, bought open once it
// holds its minimum. The controller finds or activates the running kitty, keeps
// its state, and decides when its popup opens by itself.

#include <cstdint>
#include <optional>
#include <string>

#include "common/PlayerItemId.h"
#include "data/player/happenings/ActiveHappening.h"
#include "foundation/core/EnumNames.h"
#include "platform/async/Task.h"

namespace Core::AppModule::Happenings::GoldKitty {

enum class State : int32_t { inactive = 0, accumulate = 1, minGoal = 2, full = 3 };

inline constexpr auto stateNames = Core::Utils::MakeEnumNames<State>({
    {State::inactive, "inactive"},
    {State::accumulate, "accumulate"},
    {State::minGoal, "minGoal"},
    {State::full, "full"}
});

constexpr const auto& EnumNamesOf(State) { return stateNames; }
inline std::string ToString(State value) { return Core::Utils::EnumToString(value); }

class GoldKittyCtl {
public:
    // Where the minimum goal sits on the kitty's bar, whatever the two goals are.
    static constexpr double minGoalSliderValue = 0.6;

    virtual ~GoldKittyCtl() = default;

    // The bar's fill for a score: linear up to the minimum goal at 0.6, then on to
    // 1 at the maximum.
    static double SliderValue(int32_t score, int32_t minGoal, int32_t maxGoal);

    virtual const std::optional<Model::Happenings::ActiveHappening>& ah() const = 0;
    virtual State state() const = 0;
    virtual bool canBeBought() const = 0;
    virtual bool isIconBtnVisible() const = 0;
    // The kitty's values; 0, none and piggyScore3 without a running kitty.
    virtual int32_t minGoal() const = 0;
    virtual int32_t maxGoal() const = 0;
    virtual std::optional<std::string> productId() const = 0;
    virtual Model::Players::PlayerItemId scoreItem() const = 0;
    virtual int32_t currentScoreAmount() const = 0;
    // The score the hotel-view icon shows; it lags until its animation shows the gain.
    virtual int32_t visualScoreAmount() const = 0;
    virtual void SetVisualScoreAmount(int32_t amount) = 0;

    // The routine step: the state, the icon's score animation, the popup by itself.
    virtual Platform::Task<void> RunRoutineUpdate() = 0;
    virtual void UpdateState() = 0;
    // Opens the popup as the player's action.
    virtual void OnIconBtnClick() = 0;
};

}  // namespace Core::AppModule::Happenings::GoldKitty
