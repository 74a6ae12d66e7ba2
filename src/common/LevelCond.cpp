/*
 * Prints hotel 2, level 15 as "{2, 15}"; the doubled braces give literal ones.
 */
#include "common/LevelCond.h"

#include <fmt/format.h>

namespace Model::GameData {

std::string LevelCond::ToString() const { return fmt::format("{{{0}, {1}}}", hotelId, levelId); }

}  // namespace Model::GameData
