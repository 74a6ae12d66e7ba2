#pragma once
// The definition of one live event, built once from its object in the
// definitions file: its kind, its dates, who may take part, and the section of
// its kind. Read-only after building, except the last activation message.
// Times called now are Unix seconds of the server clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/HappeningType.h"
#include "common/LevelCond.h"
#include "common/PlayerItemId.h"
#include "common/Reward.h"
#include "common/Version.h"
#include "data/tables/cascade/CascadeInfo.h"
#include "data/player/happenings/SeasonPassSkin.h"
#include "foundation/core/Either.h"
#include "foundation/core/IntRange.h"
#include "foundation/core/ServerTime.h"

namespace Core::Utils {
class Log;
}
namespace Model::Players {
class Player;
}
namespace Model::Players::SubStates {
class PlayerHappening;
}

namespace Model::Happenings {

struct HappeningMetaDto;

// What a marathon counts.
enum class MarathonTarget : int32_t { likes = 0, smiles = 1 };
// What the current slot of a cascade counts, and the built-in cascades a definition can name.
using Core::AppModule::Happenings::Cascade::CascadeTarget;
using Core::AppModule::Happenings::Cascade::CascadeType;

struct GoalRewards {
    int32_t goal = 0;
    std::vector<Model::Rewards::Reward> rewards;
};

struct LeagueReward {
    Core::Utils::IntRange placeRange;
    std::vector<Model::Rewards::Reward> rewards;
    bool hideReward = false;
};

struct League {
    int32_t num = 0;
    std::optional<int32_t> placeUp;    // places 1 to placeUp move up
    std::optional<int32_t> placeDown;  // places placeDown and worse move down
    std::vector<LeagueReward> rewards;

    // The first place reward whose range holds the place, or none.
    const LeagueReward* GetReward(int32_t place) const;
    bool HasVisibleReward(int32_t place) const;
};

struct HappeningMetaMarathon {
    MarathonTarget target = MarathonTarget::likes;
    int32_t kind = 0;
    int32_t groupSize = 0;
    std::optional<GoalRewards> minGoal;
    std::vector<GoalRewards> personalGoals;
    std::vector<League> leagues;

    // Fails with "Invalid league N" when the definition has no such league.
    const LeagueReward* GetFinalReward(int32_t leagueNum, int32_t place) const;
};

struct SeasonPassLevel {
    int32_t goal = 0;
    std::vector<Model::Rewards::Reward> freeRewards;
    std::vector<Model::Rewards::Reward> goldRewards;
};

struct SeasonPassGoldenSafe {
    int32_t goal = 0;
    std::vector<Model::Rewards::Reward> rewards;
};

struct SeasonPassPromo {
    std::vector<Model::Rewards::Reward> offerBestReward;
    std::vector<Model::Rewards::Reward> offerPlayersChoiceReward;
    int32_t delayMinutes = 0;  // after the event's start
    int32_t durationMinutes = 0;
    std::string offerBestProductId;
    std::string offerPlayersProductId;
};

struct HappeningMetaSeasonPass {
    SeasonPassSkin skin = SeasonPassSkin::none;
    std::vector<int32_t> tokensPerLevelWin;      // by attempt; the last for later attempts
    std::vector<int32_t> tokensPerHardLevelWin;
    std::vector<SeasonPassLevel> levels;
    SeasonPassGoldenSafe goldenSafe;
    std::optional<SeasonPassPromo> promo;
    // The road's level zero, not in the file.
    std::vector<Model::Rewards::Reward> zeroLevelGoldReward;
    std::vector<Model::Rewards::Reward> zeroLevelFreeReward;

    int32_t MaxLevel() const { return static_cast<int32_t>(levels.size()); }
};

// A gold kitty: the score gathered by level wins, paid out as gems by its product.
struct HappeningMetaGoldKitty {
    int32_t minValue = 0;  // buyable from here
    int32_t maxValue = 0;  // full; the score never exceeds it
    int32_t scorePerLevel = 0;
    int32_t scorePerHardLevel = 0;
    std::string productId;
    Model::Players::PlayerItemId scoreItem = Model::Players::PlayerItemId::piggyScore3;
    int32_t skinId = 0;  // shown by the admin panel only

    // The player item that holds the score of a kitty sold by that product.
    static Model::Players::PlayerItemId ScoreItemOf(std::string_view productId);
};

struct HappeningMetaCascade {
    std::optional<CascadeType> type;  // none when the file names no known kind
    // The built-in cascade of that type; null without one.
    const Core::AppModule::Happenings::Cascade::CascadeInfo* cascadeInfo = nullptr;
};

class HappeningMeta {
public:
    using Decision = Core::Utils::Either<std::string, bool>;

    HappeningMeta() = default;
    // Fails (an argument error naming what) when the object cannot be a
    // definition: a missing or unreadable date or duration, a bad version, a
    // missing required section or list, a place range upside down.
    explicit HappeningMeta(const HappeningMetaDto& dto);

    int32_t id = 0;
    bool fake = false;
    HappeningType tpe = HappeningType::unsupported;
    std::string name;
    Core::Utils::DateTimeOffset start;
    Core::Utils::DateTimeOffset pass;  // no activation after it
    Core::Utils::DateTimeOffset end;
    int32_t durationMinutes = 0;
    bool durationTillEnd = false;  // every player's event ends at `end`
    Model::Players::Version minClientVersion{0, 0, 0};
    Model::GameData::LevelCond levelCond{1, 1};
    std::optional<HappeningMetaMarathon> marathon;
    std::optional<HappeningMetaSeasonPass> seasonPass;
    std::optional<HappeningMetaGoldKitty> goldKitty;
    std::optional<HappeningMetaCascade> cascade;
    // The last activation message the live-event module logged for it.
    mutable std::string activationMessage;

    static Model::GameData::LevelCond GetLevelCond(HappeningType tpe, const HappeningMetaDto& dto);

    // "12:autumn".
    std::string ToString() const;
    // Whether this device and build may use it; a refusal is logged at info.
    bool CanBeUsed(const Core::Utils::Log& log) const;
    Decision CanActivateNewEvent(int64_t now, Model::Players::Player& player) const;
    Decision CanActivateForPlayer(Model::Players::Player& player) const;
    bool IsPassed(int64_t now) const { return pass.unixMillis < now * 1000; }
    bool IsStarted(int64_t now) const { return start.unixMillis <= now * 1000; }

    // `end`, or the activation plus the duration.
    Core::Utils::DateTimeOffset GetFinishTime(Core::Utils::DateTimeOffset activated) const;
    // `pass` for a marathon, else the finish time.
    Core::Utils::DateTimeOffset GetDisplayFinishTime(Core::Utils::DateTimeOffset activated) const;
    // Marked finished, or now lies after the finish time of its activation.
    bool IsFinished(const Model::Players::SubStates::PlayerHappening& state, int64_t now) const;
};

// Definitions in start order; equal ids are equal, a null one comes first.
struct HappeningMetaComparer {
    // -1, 0 or 1.
    static int Compare(const HappeningMeta* x, const HappeningMeta* y);
    bool operator()(const HappeningMeta& x, const HappeningMeta& y) const { return Compare(&x, &y) < 0; }
};

// A date-time with its UTC offset, as "2026-10-01T00:00:00+02:00" (also with
// "Z", fractions of a second, or a blank for the T); an argument error otherwise.
Core::Utils::DateTimeOffset ParseDateTimeOffset(std::string_view text);
// The same form back, "yyyy-MM-ddTHH:mm:ss+hh:mm".
std::string FormatDateTimeOffset(Core::Utils::DateTimeOffset value);

}  // namespace Model::Happenings
