#pragma once
// The chapters of every hotel, each hotel's table read on its first use.

#include <cstdint>
#include <string>

#include "data/tables/ChapterTransition.h"
#include "data/tables/HotelChapters.h"

namespace Model::GameData {

class Chapters {
public:
    static HotelChapters& GetHotelChapters(int32_t hotelId);
    static std::shared_ptr<const Chapter> GetChapterById(int32_t hotelId, int32_t chapterId);
    // A negative level fails with "Invalid levelNum: {0}".
    static std::shared_ptr<const Chapter> GetChapterByLevel(int32_t hotelId, int32_t passedLevelNum);
    // hotelLevel is the hotel's level counter; chapterProgressIncremented tells
    // that the bar is one level behind it.
    static ChapterTransition GetTransition(bool chapterProgressIncremented, int32_t hotelId, int32_t hotelLevel);

    // "chapters01.csv" for hotel 1.
    static std::string csvFileAddr(int32_t hotelId);
    // Forgets every cached hotel (tests).
    static void Reset();
};

}  // namespace Model::GameData
