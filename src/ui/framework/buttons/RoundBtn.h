#pragma once
// A round button holder with an attention mark; set up in templates only.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class GameObject;
}

namespace Core::Components::Basic {
class Btn;
}

namespace View::Components {

class RoundBtn : public Platform::Component {
public:
    Platform::Ref<Core::Components::Basic::Btn> btn;
    Platform::Ref<Platform::GameObject> attentionIcon;
};

}  // namespace View::Components
