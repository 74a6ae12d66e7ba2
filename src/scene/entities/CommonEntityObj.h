#pragma once
// The scene view of a station: its tier objects (exactly the one of the shown tier
// is active; tier 0 is the station before any upgrade), whether it is working (the
// animator's "working"), where the hero stands to use it, the optional check
// position the level shows step markers at, and its tap target. Every kind of
// station view derives from it. It pauses its animations with the level.

#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/views/ClickableObj.h"
#include "scene/views/UpgradeEffect.h"

namespace Platform {
class Animator;
class SpriteRenderer;
}  // namespace Platform

namespace World::Hotel::Entities {

class CommonEntityObj : public Platform::Component {
public:
    std::vector<Platform::Ref<Platform::GameObject>> tiers;             // entries may be empty
    std::vector<Platform::Ref<Platform::SpriteRenderer>> upgradeMasks;  // may be shorter than tiers
    Platform::Ref<Platform::Transform> standPoint;
    Platform::Ref<Platform::Transform> checkPosition;  // may be empty
    Platform::Ref<ClickableObj> clickableBox;          // may be empty
    Platform::Ref<Platform::Transform> attentionContainer;
    View::Components::Fx::UpgradeEntityEffectConfig upgradeEntityEffectConfig;
    Platform::Ref<Platform::Animator> animator;  // may be empty; its bool "working"
    // Attention circles played over the station, for what is shown.
    int attentionCircles = 0;
    // Shown now: the station is at work (its animator's "working").
    bool working = false;

    Platform::Vector3 standPos() const { return standPoint->position(); }
    std::optional<Platform::Vector3> GetCheckPosition() const {
        if (!checkPosition) return std::nullopt;
        return checkPosition->position();
    }

    // Back to the idle look.
    virtual void ResetState();
    // Shows exactly the tier object of the tier; one outside the list hides them all.
    virtual void SetTier(int tier);
    // The tier shown; -1 before the first SetTier.
    int tier() const { return shownTier; }
    // The picture of the tier the upgrade effect shapes its particles on, or null.
    Platform::SpriteRenderer* MaskOf(int tier) const;
    virtual void SetWorking(bool value);
    // Speed 0 while the level is paused, 1 otherwise, for everything animated on it.
    virtual void PauseAnimations(bool pause);
    // One attention circle under attentionContainer.
    void PlayAttentionCircleAnim() { PlayAttentionCircleAt(attentionContainer.Get()); }
    // The upgrade effect from one tier object to another (the effect shows and hides them).
    Platform::Task<void> RunUpgradeEffect(UpgradeEffect& effect, int fromTier, int toTier);

protected:
    // Resets the look and follows the level's pause for the object's life.
    void Awake() override;
    // One attention circle under the container, or over the station without one.
    void PlayAttentionCircleAt(Platform::Transform* container);

private:
    int shownTier = -1;
};

}  // namespace World::Hotel::Entities
