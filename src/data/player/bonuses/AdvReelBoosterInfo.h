#pragma once
// One reward of the ad reel as its routine shows it.

#include <cstdint>

#include "common/PlayerItemId.h"

namespace Core::AppModule::Routines::Modules {

struct AdvReelBoosterInfo {
    AdvReelBoosterInfo(int32_t id, int32_t count, Model::Players::PlayerItemId boosterId)
        : id(id), count(count), boosterId(boosterId) {}

    int32_t id;  // the slot index
    int32_t count;
    Model::Players::PlayerItemId boosterId;

    bool operator==(const AdvReelBoosterInfo&) const = default;
};

}  // namespace Core::AppModule::Routines::Modules
