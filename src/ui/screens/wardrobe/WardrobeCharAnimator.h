#pragma once
// Keeps a wardrobe preview alive: the character idles in one of its idle clips,
// changing to another one now and then (every 3 to 10 s), and strikes a pose when
// asked; after the pose it goes back to idling. A pose in progress is never cut by the
// idle timer.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class SkeletonGraphic;
}  // namespace Platform

namespace View::Screen::Wardrobe {

class WardrobeCharAnimator : public Platform::Component {
public:
    static constexpr float randomPosePeriodMin = 3.0f;
    static constexpr float randomPosePeriodMax = 10.0f;

    Platform::Ref<Platform::SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> idleAnims;
    std::vector<std::string> posingAnims;
    // A uniform draw in [0, count); the shared random source unless replaced.
    std::function<int(int count)> pick;

    // Starts idling on the graphic (once it is set).
    void Begin(Platform::SkeletonGraphic& graphic);
    void PlayPosingAnim();
    std::string GetRandomIdleAnim() const;
    // The clip on track 0, empty when none.
    std::string GetCurrentAnim() const;
    void SetRandomIdlePose();
    // What the authored lists lack against the skeleton: one warning each.
    std::vector<std::string> Validate() const;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;

private:
    void PeriodicallyRandomIdlePose();
    int Pick(int count) const;
    bool IsIdle(const std::string& anim) const;
    bool IsPosing(const std::string& anim) const;

    float untilNextIdle = 0;
    bool begun = false;
};

}  // namespace View::Screen::Wardrobe
