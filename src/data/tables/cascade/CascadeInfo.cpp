/*
 * Defines the two built-in cascades and the reward list they share, each as a function-local
 * static built on first use and handed out by reference. A slot number counted from 0 indexes the
 * target counts and the rewards alike; the target comes from GetSlotTargetOrNull, because only a
 * multi cascade stores one per slot. The lists must therefore stay the same length.
 */
#include "data/tables/cascade/CascadeInfo.h"

#include <utility>

namespace Core::AppModule::Happenings::Cascade {
namespace {

using Model::Players::PlayerItemId;
using Model::Rewards::GiftSkin;
using Model::Rewards::Reward;

CascadeReward Simple(int32_t id, PlayerItemId item, int32_t count) {
    return CascadeReward(id, CascadeRewardType::simple, {Reward(item, count)}, GiftSkin::empty);
}

// The skin is what sets a chest apart from a simple reward, which carries GiftSkin::empty and a
// single entry.
CascadeReward Chest(int32_t id, GiftSkin skin, std::vector<Reward> rewards) {
    return CascadeReward(id, CascadeRewardType::chest, std::move(rewards), skin);
}

}  // namespace

CascadeInfo::CascadeInfo(CascadeType type, std::vector<CascadeTarget> targets, std::vector<int32_t> targetCount,
                         std::vector<CascadeReward> cascadeRewards, std::optional<std::string> mainPopupGoalText)
    : type(type),
      targets(std::move(targets)),
      targetCount(std::move(targetCount)),
      cascadeRewards(std::move(cascadeRewards)),
      mainPopupGoalText(std::move(mainPopupGoalText)) {}

std::optional<CascadeTarget> CascadeInfo::GetSlotTargetOrNull(int32_t currentSlotId) const {
    // The slot count comes from targetCount, so with twenty counts slot 19 is the last and slot 20
    // yields none.
    if (currentSlotId < 0 || currentSlotId >= SlotCount()) return std::nullopt;
    if (type == CascadeType::multi) {
        // Guards against a target list shorter than the count list.
        if (currentSlotId >= static_cast<int32_t>(targets.size())) return std::nullopt;
        return targets[static_cast<size_t>(currentSlotId)];
    }
    // Past this point one target serves every slot, whatever the slot number.
    if (targets.empty()) return std::nullopt;
    return targets.front();
}

const std::vector<CascadeReward>& CascadeRewards::rewards() {
    using I = PlayerItemId;
    // Ids run one ahead of the index: slot 10 pays id 11, the first chest. Keep the order and the
    // ids in step when editing.
    static const std::vector<CascadeReward> list{
        Simple(1, I::confetti, 1),
        Simple(2, I::gem, 3),
        Simple(3, I::unlimitedLives, 15),
        Simple(4, I::superBloom, 1),
        Simple(5, I::timeBoosterToken, 5),
        Simple(6, I::gem, 5),
        Simple(7, I::unlimitedLives, 20),
        Simple(8, I::gem, 10),
        Simple(9, I::moneyBoosterToken, 5),
        Simple(10, I::gem, 20),
        Chest(11, GiftSkin::chest1, {Reward(I::unlimitedLives, 30), Reward(I::confetti, 1), Reward(I::superBloom, 1)}),
        Simple(12, I::timeBoosterToken, 5),
        Simple(13, I::gem, 25),
        Simple(14, I::moneyBoosterToken, 5),
        Chest(15, GiftSkin::chest2, {Reward(I::unlimitedLives, 45), Reward(I::confetti, 1), Reward(I::superBloom, 2)}),
        Simple(16, I::speedBoosterToken, 5),
        Simple(17, I::unlimitedLives, 120),
        Simple(18, I::gem, 50),
        Chest(19, GiftSkin::chest3,
              {Reward(I::unlimitedLives, 60), Reward(I::confetti, 2), Reward(I::superBloom, 1),
               Reward(I::speedBoosterToken, 5)}),
        Simple(20, I::gem, 100),
    };
    return list;
}

const CascadeInfo& Cascades::colorMonoCascade() {
    // One target with twenty counts: slot 0 asks for 10 colour matches, slot 19 for 150.
    static const CascadeInfo cascade(CascadeType::monoRoomColor, {CascadeTarget::roomColorMatched},
                                     {10, 12, 17, 35, 17, 41, 25, 45, 30, 50, 33, 40, 70, 34, 43, 85, 39, 77, 67, 150},
                                     CascadeRewards::rewards(), "CascadePopup.colorRoomGoal");
    return cascade;
}

const CascadeInfo& Cascades::multiCascade() {
    using T = CascadeTarget;
    // Targets and counts pair up by position: slot 3 asks for 95 likes, slot 4 for 20 smiles.
    static const CascadeInfo cascade(
        CascadeType::multi,
        {T::likes, T::roomColorMatched, T::foodServed, T::likes, T::smiles, T::roomColorMatched, T::smiles, T::likes,
         T::foodServed, T::roomColorMatched, T::likes, T::roomsCleaned, T::foodServed, T::smiles, T::likes,
         T::roomColorMatched, T::roomsCleaned, T::likes, T::roomColorMatched, T::smiles},
        {15, 17, 19, 95, 20, 45, 35, 180, 30, 65, 200, 55, 105, 37, 220, 85, 50, 280, 70, 130}, CascadeRewards::rewards(),
        std::nullopt);
    return cascade;
}

const std::vector<const CascadeInfo*>& Cascades::cascades() {
    // The pointers stay valid because both cascades are statics that live until the program ends.
    static const std::vector<const CascadeInfo*> list{&colorMonoCascade(), &multiCascade()};
    return list;
}

const CascadeInfo* Cascades::GetCascadeByType(CascadeType cascadeType) {
    for (const CascadeInfo* cascade : cascades())
        if (cascade->type == cascadeType) return cascade;
    return nullptr;
}

}  // namespace Core::AppModule::Happenings::Cascade
