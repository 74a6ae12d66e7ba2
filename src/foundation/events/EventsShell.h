#pragma once
// Events of the application, its screens and the hotel scene loader.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"
#include "foundation/events/GameEvent.h"

namespace Model::GameEvents::Events {

class ApplicationFocusEvent : public GameEvent {
public:
    explicit ApplicationFocusEvent(bool isFocused) : isFocused(isFocused) {}

    bool isFocused;
};

// Before the level-win screen.
class CloseAllTooltipsEvent : public GameEvent {};

class FacebookBtnConnectClickedEvent : public GameEvent {};

class FacebookConnectDisconnectEvent : public GameEvent {};

class FacebookPictureLoadedEvent : public GameEvent {};

// Why a hotel scene is loaded.
enum class HotelSceneSwitchContext : int32_t {
    playerSwitch = 0,        // the player switched hotels
    achievementInspect = 1,  // to show an achievement's place
};

inline constexpr auto hotelSceneSwitchContextNames = Core::Utils::MakeEnumNames<HotelSceneSwitchContext>({
    {HotelSceneSwitchContext::playerSwitch, "playerSwitch"},
    {HotelSceneSwitchContext::achievementInspect, "achievementInspect"}
});
constexpr const auto& EnumNamesOf(HotelSceneSwitchContext) { return hotelSceneSwitchContextNames; }
inline std::string ToString(HotelSceneSwitchContext value) { return Core::Utils::EnumToString(value); }

class HotelSceneLoadingFinishedEvent : public GameEvent {
public:
    explicit HotelSceneLoadingFinishedEvent(HotelSceneSwitchContext context) : context(context) {}

    HotelSceneSwitchContext context;
};

class HotelSceneLoadingStartedEvent : public GameEvent {};

class LangChangedEvent : public GameEvent {};

// The store is connected and its prices are known.
class PricesLoadedEvent : public GameEvent {};

// The admin popup changed something; the hotel view reruns its routines when asked.
class UpdateFromAdmPopupEvent : public GameEvent {
public:
    explicit UpdateFromAdmPopupEvent(bool runRoutines) : runRoutines(runRoutines) {}

    bool runRoutines;
};

}  // namespace Model::GameEvents::Events
