#pragma once
// The wrapper of notifications ("Components/NotificationWrapper"): they play while the
// HUD stays. The wrapper's animator (when it has one) plays the appearance: "Open",
// then the notification counts as shown 0.5 s later; "Close", then it is hidden 0.7 s
// later. Without one the notification shows and hides at once.

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/templates/Templates.h"

namespace Platform {
class Animator;
class CanvasGroup;
class Transform;
}  // namespace Platform

namespace Core::UI::Pref {

class NotificationWrapper;

class WrappedNotification : public BasePopup {
public:
    static constexpr float showDuration = 0.5f;
    static constexpr float hideDuration = 0.7f;

    WrappedNotification();

    Platform::Ref<NotificationWrapper> wrapper;
    std::string animatorOpenTrigger = "Open";
    std::string animatorCloseTrigger = "Close";

    void SetWrapper(NotificationWrapper& wrapper);
    void CloseRaw() override;

    static Anim MakeAnimatorTriggerShowAnim(Platform::Ref<Platform::Animator> animator, std::string triggerName,
                                            float animDuration);
    static Anim MakeAnimatorTriggerHideAnim(Platform::Ref<Platform::Animator> animator, std::string triggerName,
                                            float animDuration);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    virtual void CommonInitialState() {}
};

class NotificationWrapper : public Platform::Component {
public:
    static constexpr UseTemplate useTemplate{"Components/NotificationWrapper"};

    Platform::Ref<Platform::Transform> popupContainer;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<WrappedNotification> child;

    template <class T>
    static T& Create() { return Create<T>(Templates::GetPath<T>()); }
    template <class T>
    static T& Create(std::string_view path) {
        return Templates::Create<T>(path, [](const Platform::SceneFile& file) -> Platform::GameObject& {
            return InstantiateAndWire(file).gameObject();
        });
    }
    static WrappedNotification& InstantiateAndWire(const Platform::SceneFile& notificationTemplate);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Core::UI::Pref
