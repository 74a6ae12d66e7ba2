#pragma once
// Where a hotel's chapter bar stood before the last win and where it stands now.

#include <memory>
#include <vector>

#include "data/tables/Chapter.h"

namespace Model::GameData {

struct ChapterTransition {
    std::shared_ptr<const Chapter> currentChapter;
    Chapter::ChapterStepProgress currentStep;
    Chapter::ChapterStepProgress nextStep;
    std::shared_ptr<const Chapter> nextChapter;
    Chapter::ChapterStepProgress nextChapterStep;

    // A gift opened.
    bool needReward() const { return currentStep.openedGifts != nextStep.openedGifts; }
    bool chapterIdChanged() const { return currentChapter->chapterId != nextChapter->chapterId; }
    // The current chapter is complete.
    bool isFinalStep() const { return nextStep.openedGifts == static_cast<int32_t>(currentChapter->steps.size()); }
    // The rewards of the gift that opens now.
    std::vector<Model::Rewards::Reward> GetRewards() const {
        return currentChapter->steps.at(static_cast<size_t>(currentStep.openedGifts)).GetRewards();
    }
};

}  // namespace Model::GameData
