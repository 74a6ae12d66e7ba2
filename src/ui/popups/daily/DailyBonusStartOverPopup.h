#pragma once
// The warning inside the daily bonus popup before a lost streak starts over: what the
// day in play would have given.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Text;
class Transform;
}  // namespace Platform

namespace View::Popups::Daily {

class DailySlot;

class DailyBonusStartOverPopup : public Platform::Component {
public:
    Platform::Ref<Platform::Text> warningTxt, rewardCountTxt;
    Platform::Ref<Platform::Transform> dailyIconContainer;

    void Init(const DailySlot& dailySlot);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::Daily
