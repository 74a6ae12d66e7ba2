#pragma once
// A button that shows a text tooltip at its anchor when tapped (one at a time; an
// empty text shows nothing).

#include <string>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Transform;
}
namespace Core::Components::Basic {
class Btn;
}

namespace View::Components::Tooltips {

class SimpleTextTooltipBtn : public Platform::Component {
public:
    static constexpr float autoHideSeconds = 5;

    Platform::Ref<Core::Components::Basic::Btn> btn;
    Platform::Ref<Platform::Transform> anchor;
    std::string tooltipText;

    void OnClick();
    void SetText(std::string text) { tooltipText = std::move(text); }

protected:
    void Awake() override;

private:
    Platform::Subscription clicks;
};

}  // namespace View::Components::Tooltips
