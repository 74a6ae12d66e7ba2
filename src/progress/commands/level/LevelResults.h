#pragma once
// What a finished level hands to the level commands: the facts of the level as
// plain values, its reward evaluation, and the routine controllers a win starts.
// The running level and the routine chain implement the interfaces; the commands
// know neither.

#include <cstdint>

#include "data/player/happenings/HappeningMeta.h"

namespace Core::Commands::GameLevel {

// The level that was played and what it counted.
struct LevelSummary {
    int32_t hotelId = 0;
    int32_t levelNum = 0;
    bool hard = false;
    bool tutorialLife = false;  // a tutorial level: it costs no life and gives none back
    int32_t likes = 0;
    int32_t smiles = 0;
    int32_t roomColorsMatched = 0;
    int32_t foodServed = 0;
    int32_t roomsCleaned = 0;

    int32_t GetMarathonScore(Model::Happenings::MarathonTarget target) const {
        return target == Model::Happenings::MarathonTarget::smiles ? smiles : likes;
    }
    int32_t GetCascadeScore(Model::Happenings::CascadeTarget target) const {
        using Model::Happenings::CascadeTarget;
        switch (target) {
            case CascadeTarget::likes: return likes;
            case CascadeTarget::smiles: return smiles;
            case CascadeTarget::roomColorMatched: return roomColorsMatched;
            case CascadeTarget::foodServed: return foodServed;
            case CascadeTarget::roomsCleaned: return roomsCleaned;
        }
        return 0;
    }
};

// The reward evaluation of the running level: each evaluation happens once.
class LevelResults {
public:
    virtual ~LevelResults() = default;
    virtual bool baseRewardsEvaluated() const = 0;
    virtual bool videoAdsRewardEvaluated() const = 0;
    // The coins of a win (with the hard-level multiplier) or of a loss; answers
    // BaseRewardCoins.
    virtual int32_t EvaluateBaseRewards(bool win) = 0;
    // The base reward once more, for a watched advert; answers rewardForVideoAds.
    virtual int32_t EvaluateVideoAdsReward() = 0;
};

// The routine controllers a level win lets start; they may run commands of their own.
class LevelWinRoutines {
public:
    virtual ~LevelWinRoutines() = default;
    virtual void MaybeStartWardrobeOffer() = 0;
    virtual void MaybeFirstStartAdvReel() = 0;
    // The marathon's main popup may show again after this win.
    virtual void ClearMarathonMainPopupShown() = 0;
};

}  // namespace Core::Commands::GameLevel
