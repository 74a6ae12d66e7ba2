/*
 * Loads the level table of a hotel on first use, caches it for the process, and answers lookups by
 * position. Get() validates, loads, finds the loop start and maps any level from 1 up onto a row;
 * GetStartLoopIdx() leans on it to load. Both share one static cache, which Reset() empties.
 */
#include "data/tables/LevelMetas.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "data/tables/Hotels.h"
#include "data/tables/LevelMetaImpl.h"
#include "foundation/core/log/Errors.h"

namespace Model::Level {
namespace {

struct LevelMetasCache {
    // Both maps are keyed by hotelId and are filled and cleared together.
    std::map<int32_t, std::vector<std::shared_ptr<const LevelMeta>>> byHotel;
    std::map<int32_t, int32_t> startLoopIdx;
};

LevelMetasCache& Cache() {
    static LevelMetasCache cache;
    return cache;
}

}  // namespace

// The number is padded to at least two digits, so hotel 12 gives "levels12.csv".
std::string LevelMetas::csvFileAddr(int32_t hotelId) { return fmt::format("levels{0:02}.csv", hotelId); }

std::shared_ptr<const LevelMeta> LevelMetas::Get(int32_t hotelId, int32_t levelNum) {
    if (hotelId < 1 || hotelId > Model::GameData::Hotels::maxHotelId()) {
        throw Core::Utils::ArgumentError(fmt::format("Invalid hotelId: {0}", hotelId));
    }
    if (levelNum < 1) throw Core::Utils::ArgumentError(fmt::format("Invalid levelNum: {0}", levelNum));

    auto& cache = Cache();
    auto at = cache.byHotel.find(hotelId);
    if (at == cache.byHotel.end()) {
        const std::string fileName = csvFileAddr(hotelId);
        // A failed or empty read throws before anything is cached, so the next call reads again.
        auto levels = LevelMetaImpl::ReadFromCsv(fileName);
        // Without rows there is nothing to repeat past the end.
        if (levels.empty()) throw Core::Utils::InvalidOperationError("No levels in file " + fileName);
        // Without a marked row this stays 0 and the whole table repeats.
        int32_t loopStart = 0;
        for (const auto& level : levels) {
            if (level->startLoop()) {
                loopStart = level->num() - 1;
                break;
            }
        }
        // A marked row whose num points outside the table would repeat rows that
        // do not exist; the loop then starts at the nearest row there is.
        loopStart = std::clamp(loopStart, 0, static_cast<int32_t>(levels.size()) - 1);
        cache.startLoopIdx[hotelId] = loopStart;
        at = cache.byHotel.emplace(hotelId, std::move(levels)).first;
    }

    const auto& levels = at->second;
    const int64_t count = static_cast<int64_t>(levels.size());
    const int64_t index = static_cast<int64_t>(levelNum) - 1;
    if (index < count) return levels[static_cast<size_t>(index)];
    const int64_t loopStart = cache.startLoopIdx[hotelId];
    // With 10 rows and loopStart 7, level 13 has index 12 and gets row 7 + 5 % 3 = 9. The clamp
    // keeps the divisor at 1 or more.
    return levels.at(static_cast<size_t>(loopStart + (index - loopStart) % (count - loopStart)));
}

int32_t LevelMetas::GetStartLoopIdx(int32_t hotelId) {
    auto& cache = Cache();
    // Level 1 exists in every table that loads, so this call serves to fill the cache.
    if (!cache.byHotel.contains(hotelId)) Get(hotelId, 1);
    return cache.startLoopIdx[hotelId];
}

// Rows already handed out stay valid, since their holders share ownership.
void LevelMetas::Reset() {
    auto& cache = Cache();
    cache.byHotel.clear();
    cache.startLoopIdx.clear();
}

}  // namespace Model::Level
