#pragma once
// One gift slot of the chapter bar: the step's level, its opened mark, the tooltip of
// its tap and the opening animation (animator triggers "init" and "open"; the opening
// clip raises the tag "opened" when it ends).

#include <cstdint>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
class ComponentRegistry;
class GameObject;
class RectTransform;
}  // namespace Platform
namespace Core::Components::Basic {
class Btn;
}

namespace View::Components {

class ChapterGiftIcon : public Platform::Component {
public:
    static constexpr const char* openTrigger = "open";
    static constexpr const char* initTrigger = "init";
    static constexpr const char* openedTag = "opened";

    Platform::Ref<Platform::GameObject> checkIcon;
    Platform::Ref<Core::Components::Basic::Btn> btn;
    Platform::Ref<Platform::RectTransform> tooltipAnchor;
    Platform::Ref<Platform::Animator> animator;

    int32_t level() const { return levelNum; }
    bool chekIconVisible() const { return checkVisible; }

    void Init(int32_t level);
    void SetCheckIcon(bool visible);
    Platform::Task<void> PlayOpeningAnim();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void ShowTooltip();

    int32_t levelNum = 0;
    bool checkVisible = false;
};

}  // namespace View::Components
