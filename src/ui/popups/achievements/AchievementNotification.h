#pragma once
// The banner that announces a completed stage of an achievement
// ("Popups/AchievementBook/AchievementNotification", in the notification wrapper: the
// HUD stays). It closes by itself `delay` seconds after its appearance has played.

#include <cstdint>

#include "common/AchievementId.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/NotificationWrapper.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace View::Popups::AchievementBook {

class AchievementNotification : public Core::UI::Pref::WrappedNotification {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/AchievementBook/AchievementNotification"};

    Platform::Ref<Platform::Text> headerTxt, nameTxt;
    Platform::Ref<Platform::Image> iconImg;
    float delay = 0.2f;

private:
    Platform::SubscriptionBag subscriptions;

public:

    static AchievementNotification& Create();
    void Init(Model::AchievementsModel::AchievementId achievementId, int32_t achievementStage, float delay);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BeforeFirstShow() override;
};

}  // namespace View::Popups::AchievementBook
