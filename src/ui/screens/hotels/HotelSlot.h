#pragma once
// A tile of the my-hotels strip: the hotel's picture and name, and for an opened hotel
// its idle income (a countdown, or the coins ready to collect) and its progress; a
// locked hotel names the hotel to complete first. A tap on an opened hotel's tile
// raises onClick; the screen decides whether it collects or switches.

#include <chrono>
#include <cstdint>
#include <string>

#include "common/HighlightElemId.h"
#include "data/tables/HotelInfo.h"
#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class Transform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Model::Players::SubStates {
class PlayerHotel;
}
namespace View::Components {
class CoinsPane;
}

namespace View::Screen::MyHotels {

class HotelSlotSkin;

class HotelSlot : public Platform::Component {
public:
    static constexpr const char* templatePath = "Screen/MyHotels/HotelSlot";
    // The tutorial's highlight id of the first tile of a region.
    static constexpr int32_t firstHotelSlotHighlightId = int32_t(View::Components::HighlightElemId::myHotelsFirstHotelSlot);
    static constexpr int32_t lastMovedSlotHighlightId = int32_t(View::Components::HighlightElemId::myHotelsLastMovedSlot);
    static constexpr float activeScale = 1.0f;
    static constexpr float inactiveScale = 0.85f;

    Platform::Ref<Platform::Transform> content;
    Platform::Ref<HotelSlotSkin> inProgressSkin, completedSkin, closedSkin;
    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Signal<HotelSlot&> onClick;

    void Init(Core::App& app, const Model::GameData::HotelInfo& hotelInfo, int32_t highlightElemId);
    void UpdateSlot();
    void UpdateSlotPeriodically();
    // Flies `amount` coins from the tile to the pane; ends when the last has landed.
    Platform::Task<void> PrepareCoinFly(int amount, View::Components::CoinsPane& coinsPane);

    const Model::GameData::HotelInfo& hotelInfo() const { return info; }
    bool earningsReady() const { return ready; }
    int32_t highlightElemId() const { return highlightId; }
    // The player's furthest hotel, not yet past its level that opens the next one.
    bool inProgress() const;
    bool isClosed() const { return info.id > maxHotelId; }
    bool isActiveHotel() const;
    HotelSlotSkin* skin() const { return shownSkin; }

    // "hh:mm:ss" of the whole hours, minutes and seconds left.
    static std::string IncomeTimerText(std::chrono::milliseconds left);
    // The share of the earnings period gone since the last collection, in 0..1.
    static float IncomeProgress(std::chrono::milliseconds sinceCollect, std::chrono::hours period);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    Platform::Task<void> RefreshPeriodically();
    const Model::Players::SubStates::PlayerHotel* playerHotel() const;

    Core::App* app = nullptr;
    Model::GameData::HotelInfo info;
    int32_t maxHotelId = 0;
    int32_t highlightId = 0;
    bool ready = false;
    HotelSlotSkin* shownSkin = nullptr;
};

}  // namespace View::Screen::MyHotels
