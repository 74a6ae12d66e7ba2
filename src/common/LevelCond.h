/*
 * Holds a hotel and level pair that converts to and from its stored form, compares, and serves as
 * a key in hashed containers. The operators rest on CompareTo, so ordering and equality agree, and
 * equal pairs hash alike.
 */
#pragma once
// A point of progress through the game: a level number of a hotel. Ordered by
// hotel first, then by level.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "common/LevelCondDto.h"

namespace Model::GameData {

struct LevelCond {
    int32_t hotelId = 0;
    int32_t levelId = 0;

    constexpr LevelCond() = default;
    constexpr LevelCond(int32_t hotelId, int32_t levelId) : hotelId(hotelId), levelId(levelId) {}
    constexpr explicit LevelCond(const LevelCondDto& dto) : hotelId(dto.hotel), levelId(dto.level) {}

    constexpr LevelCondDto ToDto() const { return LevelCondDto{hotelId, levelId}; }

    // -1, 0 or 1.
    constexpr int CompareTo(const LevelCond& other) const {
        // The level counts only within the same hotel: {1, 20} comes before {2, 3}.
        if (hotelId != other.hotelId) return hotelId < other.hotelId ? -1 : 1;
        if (levelId != other.levelId) return levelId < other.levelId ? -1 : 1;
        return 0;
    }
    constexpr bool Equals(const LevelCond& other) const {
        return hotelId == other.hotelId && levelId == other.levelId;
    }
    constexpr std::strong_ordering operator<=>(const LevelCond& other) const { return CompareTo(other) <=> 0; }
    constexpr bool operator==(const LevelCond& other) const { return CompareTo(other) == 0; }

    // hotelId * 397 XOR levelId, wrapping in 32 bits.
    constexpr int32_t GetHashCode() const {
        // Unsigned, because signed overflow would be undefined. For {2, 15}: 794 XOR 15 = 789.
        return static_cast<int32_t>((static_cast<uint32_t>(hotelId) * 397u) ^ static_cast<uint32_t>(levelId));
    }

    // "{hotel, level}".
    std::string ToString() const;
};

}  // namespace Model::GameData

template <>
struct std::hash<Model::GameData::LevelCond> {
    std::size_t operator()(const Model::GameData::LevelCond& cond) const noexcept {
        // Passing through uint32_t keeps a negative hash from being sign-extended to 64 bits.
        return static_cast<std::size_t>(static_cast<uint32_t>(cond.GetHashCode()));
    }
};
