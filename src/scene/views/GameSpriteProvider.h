#pragma once
// The icon of one of Zidudi's order bubbles in a running level: a sprite key of the
// hotel's misc sprites. A guest's view makes the provider of what the guest waits for
// when it shows the bubble; the show stage makes the one of its show.

#include <cstdint>
#include <optional>
#include <string>

#include "common/UpgradeId.h"
#include "level/planning/model/guests/QueueOrderType.h"

namespace Model::Game {
class Game;
}

namespace World::Core {

class GameSpriteProvider {
public:
    virtual ~GameSpriteProvider() = default;
    // Fails with the misc sprites' error for a name the hotel does not define.
    virtual std::string GetSprite(const Model::Game::Game& game) const = 0;
};

// The room kind the checking-in guest asks for, or "checkIn" when any room will do.
class CheckInSpriteProvider final : public GameSpriteProvider {
public:
    explicit CheckInSpriteProvider(std::optional<Model::Director::Upgrades::UpgradeId> checkInRoomUpgradeId)
        : checkInRoomUpgradeId(checkInRoomUpgradeId) {}
    std::optional<Model::Director::Upgrades::UpgradeId> checkInRoomUpgradeId;
    std::string GetSprite(const Model::Game::Game& game) const override;
};

// The icon of the queue's kind.
class QueueOrderTypeSpriteProvider final : public GameSpriteProvider {
public:
    explicit QueueOrderTypeSpriteProvider(Model::Director::QueueOrderType queueOrderType)
        : queueOrderType(queueOrderType) {}
    Model::Director::QueueOrderType queueOrderType;
    std::string GetSprite(const Model::Game::Game& game) const override;
};

// "show" and the show's number.
class ShowOrderSpriteProvider final : public GameSpriteProvider {
public:
    explicit ShowOrderSpriteProvider(int32_t showNum) : showNum(showNum) {}
    int32_t showNum;
    std::string GetSprite(const Model::Game::Game& game) const override;
};

}  // namespace World::Core
