/*
 * Moves the hand along a raised cosine measured from the anchored position stored in Awake, and
 * reports the room the whole motion takes. OnEnable restarts the phase, and Update sets the
 * position afresh from the stored one, so no error builds up between frames.
 */
#include "tutorial/highlights/PointerBob.h"

#include <cmath>
#include <numbers>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"

namespace View::Components::TutorialKit {

void PointerBob::Register(Platform::ComponentRegistry& registry) {
    registry.Add<PointerBob>("PointerBob")
        .Field("amplitude", &PointerBob::amplitude)
        .Field("period", &PointerBob::period);
}

Platform::Rect PointerBob::Reach() const {
    const auto* rect = dynamic_cast<const Platform::RectTransform*>(&transform());
    if (!rect) return {};
    Platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const float scale = rect->lossyScale().y;
    // The current lift is taken off in world units, which keeps the result steady: at scale 2 and
    // 5 units up, the bottom drops by 10 and the height grows by 28 for an amplitude of 14.
    const float lift = (rect->anchoredPosition().y - rest.y) * scale;
    return {corners[0].x, corners[0].y - lift, corners[2].x - corners[0].x,
            corners[2].y - corners[0].y + amplitude * scale};
}

void PointerBob::Awake() {
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&transform())) rest = rect->anchoredPosition();
}

void PointerBob::OnEnable() { startedAt = Platform::Time::unscaledTime(); }

void PointerBob::Update() {
    auto* rect = dynamic_cast<Platform::RectTransform*>(&transform());
    if (!rect || period <= 0) return;
    const double phase = (Platform::Time::unscaledTime() - startedAt) / double(period);
    // Zero at phase 0 and 1, full at 0.5: with the default values the hand is 7 units up after
    // 0.225 s and 14 after 0.45 s.
    const float lift = amplitude * float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
    rect->SetAnchoredPosition({rest.x, rest.y + lift});
}

}  // namespace View::Components::TutorialKit
