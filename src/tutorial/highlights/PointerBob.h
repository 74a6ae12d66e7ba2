#pragma once
// The pointing hand's bob over a highlighted element: up and back down again, on real
// time, so it moves while the level it points into stands still.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {
class ComponentRegistry;
}

namespace View::Components::TutorialKit {

class PointerBob : public Platform::Component {
public:
    float amplitude = 14;  // how far up, in its canvas's units
    float period = 0.9f;   // seconds for one bob

    static void Register(Platform::ComponentRegistry& registry);
    // What the hand covers over a whole bob, in world units: where it rests, grown up by
    // the amplitude (the same in every frame of the bob).
    Platform::Rect Reach() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Platform::Vector2 rest{0, 0};
    double startedAt = 0;
};

}  // namespace View::Components::TutorialKit
