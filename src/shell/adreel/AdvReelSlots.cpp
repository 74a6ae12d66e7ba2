/*
 * Draws the three chest boosters and lays out the reel's slots. Both draws expand the weighted
 * table into one pointer per unit of weight, shuffle the pointers and keep the first three whose
 * ids differ; they part only in the source of randomness, passed in by the caller or left to the
 * shuffle. GetDatas draws nothing itself: it sets the boosters it is given between fixed gem and
 * coin amounts, so equal boosters give an equal reel.
 */
#include "shell/adreel/AdvReelSlots.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "foundation/core/Random.h"
#include "foundation/engine/ListExtensions.h"

namespace Core::AppModule::Routines::Modules {
namespace {

using Model::Players::PlayerItemId;
using View::Popups::AdvReel::AdvReelSlotType;

struct WeightedBooster {
    AdvReelBoosterInfo info;
    int32_t weight;
};

const std::vector<WeightedBooster>& DrawTable() {
    // Static because Entries hands out pointers into these rows, which must outlive the call.
    static const std::vector<WeightedBooster> table{
        {{0, 1, PlayerItemId::confetti}, 10},          {{1, 1, PlayerItemId::superBloom}, 15},
        {{2, 3, PlayerItemId::speedBoosterToken}, 10}, {{3, 2, PlayerItemId::speedBoosterToken}, 11},
        {{4, 4, PlayerItemId::timeBoosterToken}, 16},  {{5, 3, PlayerItemId::timeBoosterToken}, 17},
        {{6, 3, PlayerItemId::moneyBoosterToken}, 10}, {{7, 2, PlayerItemId::moneyBoosterToken}, 11},
    };
    return table;
}

// One entry per unit of weight: 100 in all.
std::vector<const AdvReelBoosterInfo*> Entries() {
    std::vector<const AdvReelBoosterInfo*> entries;
    // A row of weight 16 fills 16 of the 100 entries, so it comes first in 16 of 100 draws.
    for (const auto& row : DrawTable()) entries.insert(entries.end(), static_cast<size_t>(row.weight), &row.info);
    return entries;
}

std::vector<AdvReelBoosterInfo> FirstThreeDistinct(const std::vector<const AdvReelBoosterInfo*>& shuffled) {
    std::vector<AdvReelBoosterInfo> picked;
    for (const auto* entry : shuffled) {
        // Compares ids, not items: rows 2 and 3 both give speedBoosterToken, 3 and 2 of them, and
        // may both be picked.
        const bool seen = std::any_of(picked.begin(), picked.end(), [entry](const auto& p) { return p.id == entry->id; });
        if (!seen) picked.push_back(*entry);
        if (picked.size() == 3) break;
    }
    return picked;
}

AdvReelSlotData Gems(int32_t count) { return {AdvReelSlotType::gems, count, std::nullopt}; }
AdvReelSlotData Coins(int32_t count) { return {AdvReelSlotType::coins, count, std::nullopt}; }
AdvReelSlotData Chest(const AdvReelBoosterInfo& booster) { return {AdvReelSlotType::chest, std::nullopt, booster}; }

}  // namespace

std::vector<AdvReelBoosterInfo> AdvReelSlotDatas::GetRandomBoosters(Core::Utils::Random& random) {
    auto entries = Entries();
    Core::Utils::Engine::ListExtensions::Shuffle(entries, random);
    return FirstThreeDistinct(entries);
}

std::vector<AdvReelBoosterInfo> AdvReelSlotDatas::GetRandomBoosters() {
    auto entries = Entries();
    Core::Utils::Engine::ListExtensions::Shuffle(entries);
    return FirstThreeDistinct(entries);
}

std::vector<AdvReelSlotData> AdvReelSlotDatas::GetDatas(const std::vector<AdvReelBoosterInfo>& boosters) {
    // Checked before the indexing below; boosters past the third are ignored.
    if (boosters.size() < 3) throw std::invalid_argument("the ad reel needs three chest boosters");
    return {Gems(1),  Coins(100), Gems(1),  Coins(150), Chest(boosters[0]), Gems(1),  Coins(200),
            Gems(1),  Coins(250), Chest(boosters[1]),  Gems(2),  Coins(300), Gems(2),  Coins(350),
            Chest(boosters[2]), Gems(2),  Coins(400), Gems(2),  Coins(500), Gems(5)};
}

}  // namespace Core::AppModule::Routines::Modules
