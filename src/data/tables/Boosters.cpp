/*
 * Holds the booster table as a fixed list, with a map by id derived from it for lookups. Both are
 * built on first use and live until the program ends, so returned references and pointers stay
 * valid. The order of the list matters to the random draw.
 */
#include "data/tables/Boosters.h"

#include <random>

#include <fmt/format.h>

#include "platform/Log.h"

namespace Model::GameData {

using Model::Players::PlayerItemId;

const std::vector<BoosterInfo>& Boosters::boostersList() {
    // Each entry gives level, hotel, gem cost and count per purchase: confetti opens at level 10
    // of hotel 1 and sells 3 for 10 gems.
    static const std::vector<BoosterInfo> list = {
        {PlayerItemId::confetti, 10, 1, 10, 3},    {PlayerItemId::superBloom, 24, 1, 15, 3},
        {PlayerItemId::speedBooster, 7, 1, 10, 1}, {PlayerItemId::timeBooster, 28, 1, 20, 1},
        {PlayerItemId::moneyBooster, 6, 2, 15, 1},
    };
    return list;
}

const std::map<PlayerItemId, BoosterInfo>& Boosters::boosters() {
    static const std::map<PlayerItemId, BoosterInfo> map = [] {
        std::map<PlayerItemId, BoosterInfo> byId;
        for (const auto& info : boostersList()) byId.emplace(info.boosterId, info);
        return byId;
    }();
    return map;
}

bool Boosters::IsItemBooster(PlayerItemId itemId) { return boosters().contains(itemId); }

const BoosterInfo* Boosters::GetBoosterInfoById(PlayerItemId boosterId) {
    auto at = boosters().find(boosterId);
    if (at == boosters().end()) {
        Platform::LogWrite(Platform::LogLevel::error, "", fmt::format("{0} is not a booster!", ToString(boosterId)));
        return nullptr;
    }
    return &at->second;
}

bool Boosters::IsBoosterAvailable(PlayerItemId boosterId, int32_t hotelId, int32_t levelNum) {
    const BoosterInfo* info = GetBoosterInfoById(boosterId);
    // An item that is no booster counts as unavailable, and the lookup has already logged it as an
    // error.
    if (!info) return false;
    // The table names the level before the hotel, while LevelCond takes the hotel first.
    return LevelCond(hotelId, levelNum) >= LevelCond(info->boosterAvailableHotel, info->boosterAvailableLevel);
}

const BoosterInfo& Boosters::GetRandomBoosterInfo() {
    // Seeded once and kept between calls, so successive draws continue one sequence.
    static std::mt19937 engine{std::random_device{}()};
    const auto& list = boostersList();
    // The upper bound is exclusive, so the last entry (the money booster) is never drawn.
    std::uniform_int_distribution<size_t> draw(0, list.size() - 2);
    // Five entries give indexes 0 to 3. Whichever booster stands last is left out, so appending a
    // sixth would bring the money booster into the draw.
    return list[draw(engine)];
}

}  // namespace Model::GameData
