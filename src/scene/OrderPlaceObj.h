#pragma once
// A seat where a guest orders without having a room there, with the points from
// which Zev serves it.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/ui/marks/AttentionCircle.h"

namespace World::Hotel {

class OrderPlaceObj : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> guestPoint;
    Platform::Ref<Platform::Transform> leftDeliveryPoint;
    Platform::Ref<Platform::Transform> rightDeliveryPoint;
    // Where the attention circle plays; the seat itself without one.
    Platform::Ref<Platform::Transform> attentionContainer;
    // Attention circles played, for what is shown.
    int attentionCircles = 0;

    void PlayAttentionCircleAnim() {
        ++attentionCircles;
        View::SceneUI::AttentionCircle::AnimateAndDestroy(attentionContainer ? *attentionContainer : transform());
    }

    int32_t id() const { return placeId; }
    void SetId(int32_t value) { placeId = value; }

    Platform::Vector3 guestPos() const { return guestPoint->position(); }
    Platform::Vector3 leftDeliveryPos() const { return leftDeliveryPoint->position(); }
    Platform::Vector3 rightDeliveryPos() const { return rightDeliveryPoint->position(); }

private:
    int32_t placeId = 0;
};

}  // namespace World::Hotel
