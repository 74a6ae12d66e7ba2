#pragma once
// The achievement book's side button: opens the book once set up, shows a sign while a
// reward is ready, and can be hidden and faded in by the lesson that introduces the
// book (every live button hears the lesson's requests).

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}

namespace View::Components {

class AchievementBookBtn : public Platform::Component {
public:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::CanvasGroup> iconCanvasGroup;
    Platform::Ref<Platform::GameObject> attentionSign;
    Platform::Ref<Core::Components::Basic::Btn> btn;

    void Init(Core::App& app);
    void HideBtn();
    void UpdateAttention();

    // The lesson's requests to every live button.
    static void ShowTutorialAnimation();
    static void HideAchievementBtn();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void FadeIn();
    Platform::Task<void> UpdateEverySecond();

    Core::App* app = nullptr;
};

}  // namespace View::Components
