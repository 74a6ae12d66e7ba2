/*
 * Builds a hotel's chapters from its steps and makes further ones on demand. A level is looked up
 * in the table's chapters first; past them its chapter id is worked out from the last chapter, and
 * the result is kept in chaptersMap.
 */
#include "data/tables/HotelChapters.h"

#include "foundation/core/log/Errors.h"

namespace Model::GameData {

HotelChapters::HotelChapters(const std::vector<ChapterStep>& steps) {
    std::vector<std::vector<ChapterStep>> groups;
    std::map<int32_t, size_t> groupOf;
    for (const auto& step : steps) {
        // The map holds each id's index in groups, so steps of one chapter need not be adjacent
        // and chapters keep the order of their first step.
        auto [at, isNew] = groupOf.try_emplace(step.chapterId, groups.size());
        if (isNew) groups.emplace_back();
        groups[at->second].push_back(step);
    }
    if (groups.empty()) throw Core::Utils::InvalidOperationError("Sequence contains no elements");

    int32_t beginLevel = 1;
    for (auto& group : groups) {
        const int32_t id = group.front().chapterId;
        auto chapter = std::make_shared<const Chapter>(id, std::move(group), beginLevel, false);
        chapters.push_back(chapter);
        chaptersMap[id] = chapter;
        beginLevel = chapter->endLevel + 1;
    }
    refChapter = chapters.back();
}

HotelChapters::ChapterPtr HotelChapters::GetChapterByLevel(int32_t levelNum) {
    for (const auto& chapter : chapters) {
        if (chapter->IsLevelIn(levelNum)) return chapter;
    }
    // With a last chapter of id 5, beginLevel 41 and levelsCount 10, level 67 gives 5 + 26 / 10 =
    // 7, which GetOrCreateChapter then starts at 41 + 10 * 2 = 61.
    const int32_t id = refChapter->chapterId + (levelNum - refChapter->beginLevel) / refChapter->levelsCount();
    return GetOrCreateChapter(id);
}

HotelChapters::ChapterPtr HotelChapters::GetOrCreateChapter(int32_t chapterId) {
    auto at = chaptersMap.find(chapterId);
    if (at != chaptersMap.end()) return at->second;
    const int32_t beginLevel =
        refChapter->beginLevel + refChapter->levelsCount() * (chapterId - refChapter->chapterId);
    auto chapter = refChapter->CopyAsVirtualChapter(chapterId, beginLevel);
    chaptersMap.emplace(chapterId, chapter);
    return chapter;
}

}  // namespace Model::GameData
