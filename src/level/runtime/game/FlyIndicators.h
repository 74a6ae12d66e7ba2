#pragma once
// The reward indicators that pop up over a guest, room or station, as data: which
// kind, where, with what, and whether it flies to the goal counter. The in-level
// screen makes and animates them.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Transform;
}

namespace Model::Game {

enum class FlyIndicatorKind : int32_t {
    like = 0,
    smile = 1,
    coins = 2,
    doubleCoins = 3,
    thankYou = 4,
    foodServed = 5,
    roomColorMatched = 6,
    roomCleaned = 7
};

inline constexpr auto flyIndicatorKindNames = Core::Utils::MakeEnumNames<FlyIndicatorKind>({
    {FlyIndicatorKind::like, "like"},
    {FlyIndicatorKind::smile, "smile"},
    {FlyIndicatorKind::coins, "coins"},
    {FlyIndicatorKind::doubleCoins, "doubleCoins"},
    {FlyIndicatorKind::thankYou, "thankYou"},
    {FlyIndicatorKind::foodServed, "foodServed"},
    {FlyIndicatorKind::roomColorMatched, "roomColorMatched"},
    {FlyIndicatorKind::roomCleaned, "roomCleaned"}
});

constexpr const auto& EnumNamesOf(FlyIndicatorKind) { return flyIndicatorKindNames; }
inline std::string ToString(FlyIndicatorKind value) { return Core::Utils::EnumToString(value); }

struct FlyIndicator {
    FlyIndicatorKind kind = FlyIndicatorKind::like;
    Platform::Ref<Platform::Transform> anchor;
    int32_t coins = 0;                         // the coin kinds
    std::optional<Platform::Color> textColor;  // thank-you
    bool fly = false;                          // on to the goal counter after popping up
};

class FlyIndicators {
public:
    virtual ~FlyIndicators() = default;

    // Pops the indicator up and, when it flies, sends it on; not awaited.
    virtual void AppearAndFly(const FlyIndicator& indicator) = 0;
};

}  // namespace Model::Game
