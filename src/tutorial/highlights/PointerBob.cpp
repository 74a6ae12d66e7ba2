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

void PointerBob::Awake() {
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&transform())) rest = rect->anchoredPosition();
}

void PointerBob::OnEnable() { startedAt = Platform::Time::unscaledTime(); }

void PointerBob::Update() {
    auto* rect = dynamic_cast<Platform::RectTransform*>(&transform());
    if (!rect || period <= 0) return;
    const double phase = (Platform::Time::unscaledTime() - startedAt) / double(period);
    const float lift = amplitude * float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
    rect->SetAnchoredPosition({rest.x, rest.y + lift});
}

}  // namespace View::Components::TutorialKit
