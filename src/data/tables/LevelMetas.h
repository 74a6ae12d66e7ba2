#pragma once
// The level tables of every hotel, each read on its first lookup. Levels past
// the end of a table repeat its rows from the loop start on.

#include <memory>
#include <string>

#include "data/tables/LevelMeta.h"

namespace Model::Level {

class LevelMetas {
public:
    // A hotel outside 1..Hotels.maxHotelId fails with "Invalid hotelId: {0}",
    // a level below 1 with "Invalid levelNum: {0}".
    static std::shared_ptr<const LevelMeta> Get(int32_t hotelId, int32_t levelNum);
    // The row index at which the hotel's loop starts.
    static int32_t GetStartLoopIdx(int32_t hotelId);
    // Forgets every table, so each is read again on its next use.
    static void Reset();
    // "levels01.csv" for hotel 1.
    static std::string csvFileAddr(int32_t hotelId);
};

}  // namespace Model::Level
