#pragma once
// Values derived from the player record that nearly every module reads: the
// current hotel, its coin, the furthest hotel, the lives at a time and their
// maximum. Each member reads the record at the call.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/LevelCond.h"
#include "common/PlayerItemId.h"
#include "data/player/lives/PlayerLives.h"

namespace Core::AppLifetime {
class AppProxy;
class PlayerProxy;
}  // namespace Core::AppLifetime
namespace Core {
class App;
}
namespace Model::Players {
class Player;
}
namespace Model::Players::SubStates {
class PlayerHotel;
}

namespace Core::AppModule {

class PlayerShortcuts {
public:
    // Whether the player holds the golden ticket of the running season pass
    // (RunningSeasonPassTicket, which the command module's shortcuts use).
    using GoldenTicketSource = std::function<bool()>;

    PlayerShortcuts(std::shared_ptr<AppLifetime::AppProxy> appProxy, std::shared_ptr<AppLifetime::PlayerProxy> pp,
                    GoldenTicketSource goldenTicket = nullptr)
        : appProxy(std::move(appProxy)), pp(std::move(pp)), goldenTicket(std::move(goldenTicket)) {}

    void SetGoldenTicketSource(GoldenTicketSource source) { goldenTicket = std::move(source); }

    Core::App& app() const;
    Model::Players::Player& player() const;

    int32_t hotelId() const;
    int32_t currentRegionId() const;
    // coin1 in region 1, coin2 in region 2.
    Model::Players::PlayerItemId hotelCoin() const;
    // The position in the furthest hotel; feature unlocks compare against it.
    Model::GameData::LevelCond levelCond() const;
    Model::Players::SubStates::PlayerHotel& maxAvailableHotel() const;
    Model::Players::SubStates::PlayerHotel& playerHotel() const;
    Model::Players::SubStates::PlayerHotel& firstHotel() const;
    bool isInMaxAvailableHotel() const;
    int32_t hotelCoinAmount() const;
    int32_t HotelCoinAmountForTest() const { return hotelCoinAmount(); }
    int32_t gemAmount() const;

    bool hasGoldenTicket() const { return goldenTicket && goldenTicket(); }
    // 8 with the golden ticket, else 5.
    int32_t maxLives() const;
    Model::Players::SubStates::PlayerLives::TimeContext LivesContext(int64_t nowSeconds) const;
    Model::Players::SubStates::PlayerLives::TimeContext LivesContext(std::chrono::sys_seconds now) const {
        return LivesContext(now.time_since_epoch().count());
    }
    // At the server clock's current second.
    Model::Players::SubStates::PlayerLives::TimeContext LivesContextNow() const;

private:
    std::shared_ptr<AppLifetime::AppProxy> appProxy;
    std::shared_ptr<AppLifetime::PlayerProxy> pp;
    GoldenTicketSource goldenTicket;
};

}  // namespace Core::AppModule
