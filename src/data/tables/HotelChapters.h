#pragma once
// The chapters of one hotel, extended past the end of its table by copies of
// the last chapter.

#include <map>
#include <memory>
#include <vector>

#include "data/tables/Chapter.h"

namespace Model::GameData {

class HotelChapters {
public:
    using ChapterPtr = std::shared_ptr<const Chapter>;

    std::vector<ChapterPtr> chapters;           // the chapters of the table
    std::map<int32_t, ChapterPtr> chaptersMap;  // every chapter made so far
    ChapterPtr refChapter;                      // the last chapter of the table

    // Groups the steps by chapter id; a table without steps fails.
    explicit HotelChapters(const std::vector<ChapterStep>& steps);

    ChapterPtr GetChapterByLevel(int32_t levelNum);
    ChapterPtr GetOrCreateChapter(int32_t chapterId);
};

}  // namespace Model::GameData
