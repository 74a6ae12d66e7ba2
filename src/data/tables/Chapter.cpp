/*
 * Derives a chapter's end from its last step, makes shifted copies of it and works out how far its
 * bar is filled at a given level.
 */
#include "data/tables/Chapter.h"

#include <algorithm>

namespace Model::GameData {

Chapter::Chapter(int32_t chapterId, std::vector<ChapterStep> steps, int32_t beginLevel, bool isVirtualChapter)
    : chapterId(chapterId), steps(std::move(steps)), beginLevel(beginLevel), isVirtualChapter(isVirtualChapter) {
    // Reads the member through this->, since the parameter of the same name has been moved from.
    endLevel = this->steps.back().level;
}

std::shared_ptr<const Chapter> Chapter::CopyAsVirtualChapter(int32_t newChapterId, int32_t newBeginLevel) const {
    // A chapter of levels 21 to 30 moved to begin at 51 has offset 30; its last step lands on 60,
    // which the constructor takes as the new end.
    const int32_t offset = newBeginLevel - beginLevel;
    std::vector<ChapterStep> copied;
    copied.reserve(steps.size());
    for (const auto& step : steps) copied.push_back(step.CopyWithOffset(newChapterId, offset));
    return std::make_shared<const Chapter>(newChapterId, std::move(copied), newBeginLevel, true);
}

Chapter::ChapterStepProgress Chapter::EvalProgressState(int32_t levelNum) const {
    ChapterStepProgress state;
    const float progress =
        static_cast<float>(levelNum - beginLevel + 1) / static_cast<float>(endLevel - beginLevel + 1);
    // For levels 1 to 10, level 4 gives 0.4; levels before the chapter give 0 and levels past it
    // give 1.
    state.progress = std::clamp(progress, 0.0f, 1.0f);
    for (const auto& step : steps) {
        // Stopping at the first step beyond the level relies on steps sorted by rising level. A
        // step exactly at the level counts as opened.
        if (step.level > levelNum) break;
        ++state.openedGifts;
    }
    return state;
}

}  // namespace Model::GameData
