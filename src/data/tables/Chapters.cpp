/*
 * Loads each hotel's chapters on first request, keeps them in a process-wide cache and works out
 * how a chapter bar moves after a win. Lookups by chapter or level go through GetHotelChapters,
 * which fills the cache. GetTransition combines those lookups with Chapter's progress calculation.
 */
#include "data/tables/Chapters.h"

#include <map>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace Model::GameData {
namespace {

std::map<int32_t, HotelChapters>& ChaptersByHotel() {
    static std::map<int32_t, HotelChapters> chaptersByHotel;
    return chaptersByHotel;
}

}  // namespace

// Hotel 3 gives "chapters03.csv" and hotel 12 "chapters12.csv"; a number of three digits is not
// cut.
std::string Chapters::csvFileAddr(int32_t hotelId) { return fmt::format("chapters{0:02}.csv", hotelId); }

HotelChapters& Chapters::GetHotelChapters(int32_t hotelId) {
    auto& cache = ChaptersByHotel();
    auto at = cache.find(hotelId);
    if (at == cache.end()) {
        // The table is read before anything is inserted, so a read that throws leaves no entry and
        // the next call tries again. Map entries do not move, so the returned reference holds
        // until Reset.
        at = cache.emplace(hotelId, HotelChapters(ChapterStep::ReadFromCsv(csvFileAddr(hotelId)))).first;
    }
    return at->second;
}

std::shared_ptr<const Chapter> Chapters::GetChapterById(int32_t hotelId, int32_t chapterId) {
    return GetHotelChapters(hotelId).GetOrCreateChapter(chapterId);
}

std::shared_ptr<const Chapter> Chapters::GetChapterByLevel(int32_t hotelId, int32_t passedLevelNum) {
    if (passedLevelNum < 0) {
        throw Core::Utils::ArgumentError(fmt::format("Invalid levelNum: {0}", passedLevelNum));
    }
    return GetHotelChapters(hotelId).GetChapterByLevel(passedLevelNum);
}

ChapterTransition Chapters::GetTransition(bool chapterProgressIncremented, int32_t hotelId, int32_t hotelLevel) {
    ChapterTransition transition;
    // After a win hotelLevel has already moved on, so the level just won is one less. A win
    // reported with hotelLevel 0 gives -1, which GetChapterByLevel rejects.
    const int32_t level = chapterProgressIncremented ? hotelLevel - 1 : hotelLevel;
    transition.currentChapter = GetChapterByLevel(hotelId, level);
    // Suppose chapter 1 covers levels 1 to 10 and a win brings hotelLevel to 11. The level is then
    // 10, and the bar goes from 9 of 10 to full. Without a win, both states are the same.
    transition.currentStep = transition.currentChapter->EvalProgressState(level - 1);
    transition.nextStep =
        chapterProgressIncremented ? transition.currentChapter->EvalProgressState(level) : transition.currentStep;
    // In that example the end, 10, lies below 11, so the next chapter is looked up. Its bar,
    // evaluated at level 10, starts at 0 with no gifts opened.
    transition.nextChapter = transition.currentChapter->endLevel < hotelLevel
                                 ? GetChapterByLevel(hotelId, hotelLevel)
                                 : transition.currentChapter;
    transition.nextChapterStep =
        chapterProgressIncremented ? transition.nextChapter->EvalProgressState(level) : transition.currentStep;
    return transition;
}

// Chapters still held through a shared pointer outlive this; references to HotelChapters do not.
void Chapters::Reset() { ChaptersByHotel().clear(); }

}  // namespace Model::GameData
