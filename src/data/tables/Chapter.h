#pragma once
// One chapter of a hotel: the gifts of its progress bar and the levels it covers.

#include <memory>
#include <vector>

#include "data/tables/ChapterStep.h"

namespace Model::GameData {

class Chapter {
public:
    // The state of a chapter bar once a level has been won.
    struct ChapterStepProgress {
        float progress = 0;  // 0 to 1
        int32_t openedGifts = 0;
    };

    int32_t chapterId = 0;
    std::vector<ChapterStep> steps;
    int32_t beginLevel = 0;
    int32_t endLevel = 0;  // the level of the last step
    bool isVirtualChapter = false;

    // The steps must not be empty.
    Chapter(int32_t chapterId, std::vector<ChapterStep> steps, int32_t beginLevel, bool isVirtualChapter);

    int32_t levelsCount() const { return endLevel - beginLevel + 1; }
    bool IsLevelIn(int32_t levelNum) const { return beginLevel <= levelNum && levelNum <= endLevel; }

    // A copy of this chapter under another id, moved to start at newBeginLevel.
    std::shared_ptr<const Chapter> CopyAsVirtualChapter(int32_t newChapterId, int32_t newBeginLevel) const;
    ChapterStepProgress EvalProgressState(int32_t levelNum) const;
};

}  // namespace Model::GameData
