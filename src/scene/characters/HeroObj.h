#pragma once
// The views of Zev and Zidudi: cut-out figures whose animators the views drive with
// bools ("run", "cant_do", "back", "win", "lose"; Zev's "drive", "keep_l" and
// "keep_r", Zidudi's "registration" and "show_start"), their walking agents, the
// speed booster's sparkles and shades, and what they show (the working animation with
// its work timer over the head, the can't-do reaction, thought clouds, the
// end-of-level animations).
// Zev also shows the items in his hands; Zidudi her registration pose. The heroes'
// controllers drive them. Made from the templates "Characters/Zev" and
// "Characters/Zidudi"; a bare view without a figure only records what it shows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemId.h"
#include "common/SkinNames.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "scene/characters/MoveAgent2D.h"

namespace Platform {
class Animator;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Platform

namespace World::Hotel::Skins {
class ActiveSkinSet;
}

namespace World::Hotel::Transport {
class CarWithDriverObj;
}

namespace Model::Game {
class Game;
}

namespace Core {
class App;
}

namespace View::SceneUI::Timers {
class SimpleTimer;
}

namespace View::Components {
class HotelItemSprites;
}

namespace World::Hotel::Characters {

// What a hero works at while the countdown runs.
enum class SomethingMakingType : int32_t { action = 0, bubbles = 1 };

struct ShownCloud {
    std::string kind;  // "needItem", "busyHands", "gears", "noRoom"
    std::optional<Model::Director::ItemId> item;
};

class HeroObj : public Platform::Component {
public:
    // --- Set in the template
    Platform::Ref<World::Core::MoveAgent2D> agent;
    Platform::Ref<Platform::Transform> simpleTimerContainer;
    Platform::Ref<Platform::Transform> cloudContainer;
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Platform::ParticleSystem> magicMoveParticleSystem;
    Platform::Ref<Platform::SkeletonAnimation> skeletonRenderer;

    Platform::Ref<Model::Game::Game> game;
    Platform::Ref<View::SceneUI::Timers::SimpleTimer> simpleTimer;

    // --- Shown now
    std::optional<float> somethingMakingTime;  // the countdown's seconds while working
    std::optional<SomethingMakingType> somethingMakingType;
    bool cantDo = false;
    std::string endAnim;  // "win", "lose", "showStart" while it plays
    std::optional<ShownCloud> cloud;  // the last cloud shown, until ClearCloud
    std::vector<ShownCloud> clouds;   // every cloud shown, in order
    bool running = false;
    bool speedBooster = false;

    // Dresses the figure in the application's worn look of its character; a bare
    // application (tools, tests) has no wardrobe and leaves the figure as drawn.
    void Init(const ::Core::App& app);
    void Init(std::function<bool()> isPaused, float speed);
    // Binds the running level, whose pause and boosters the timers follow.
    virtual void InitGame(Model::Game::Game& level);
    // Dresses the figure, and the shades of its later walks, in the wardrobe's look;
    // the set must outlive the view.
    void ApplySkin(const World::Hotel::Skins::ActiveSkinSet& set);
    // The wardrobe's character this figure is.
    virtual World::Hotel::Skins::SkinCharName skinChar() const = 0;
    Platform::Vector3 position() const { return transform().position(); }
    // Starts the walk; walk errors reach the caller. With the speed booster on, four
    // shades follow the route.
    void SetPath(const std::vector<Platform::Vector3>& points, std::optional<World::Core::Direction2D> dirAfterMove);
    void SetSpeed(float speed) { agent->SetSpeed(speed); }
    void SetDir(World::Core::Direction2D dir) { agent->SetDir(dir); }
    // Stops walking and clears every animation.
    virtual void ResetState();

    void SetSomethingMakingAnim(float time, SomethingMakingType type);
    void StopSomethingMakingAnim();
    void SetCantDoAnim(bool value);
    void SetEndAnim(std::string value);
    // "needItem" (with the item), "busyHands", "gears" replace the cloud shown;
    // "noRoom" shows beside it.
    void ShowCloud(std::string kind, std::optional<Model::Director::ItemId> item = std::nullopt);
    // A cloud is shown over the head.
    bool HasAnyCloud() const;
    void ClearCloud();
    void PlaySayCloudAnim(std::string msg, float time);

    // The speed booster's effect object shows exactly while the booster is on.
    void SetSpeedBooster(bool on);
    // Animator speed and particle simulation speed 0 while paused, 1 otherwise.
    virtual void PauseAnimations(bool pause);
    // The animator's bool, when the figure has the parameter.
    bool GetBool(const char* name) const;

protected:
    void Awake() override;
    // The walk on foot or, by car, with "drive" instead of "run" and without shades;
    // false when no route was built (the stop has run).
    bool Walk(const std::vector<Platform::Vector3>& points, std::optional<World::Core::Direction2D> dirAfterMove,
              bool byCar);
    void SetBool(const char* name, bool value);
    // Shows the working animation of the type, or ends it.
    virtual void ShowSomethingMaking(std::optional<SomethingMakingType> type);
    virtual const char* shadeTemplate() const = 0;
    virtual const char* runAnimation() const = 0;

private:
    std::function<bool()> isPaused;
    const World::Hotel::Skins::ActiveSkinSet* skin = nullptr;
    std::optional<World::Core::Direction2D> dirAfterMove;
    Platform::Subscription agentStop;

    void OnAgentStop();
    Platform::Transform& SimpleTimerContainer();
    Platform::Transform& CloudContainer();
    void DestroySimpleTimerIfAny();
};

class ZevObj : public HeroObj {
public:
    static constexpr const char* shadePath = "Characters/ZevShade";
    static constexpr const char* runAnimationName = "Zev_run";

    // --- Set in the template
    Platform::Ref<Platform::Transform> leftHandContainer;
    Platform::Ref<Platform::Transform> rightHandContainer;
    Platform::Ref<Platform::SpriteRenderer> leftHandItemSprite;
    Platform::Ref<Platform::SpriteRenderer> rightHandItemSprite;
    Platform::Ref<Platform::ParticleSystem> bubblesParticles;

    // Zev's own copies of the hotel's item sprites, one in each hand, from InitGame on.
    Platform::Ref<View::Components::HotelItemSprites> leftHandSprites;
    Platform::Ref<View::Components::HotelItemSprites> rightHandSprites;

    std::optional<Model::Director::ItemId> leftHandItem;
    std::optional<Model::Director::ItemId> rightHandItem;
    bool handsShown = true;

    // Also makes the hands' copies of the level's hotel's item sprites afresh.
    void InitGame(Model::Game::Game& level) override;

    void SetLeftHandItem(std::optional<Model::Director::ItemId> item);
    void SetRightHandItem(std::optional<Model::Director::ItemId> item);
    // Each hand's container shows while this is set and the hand holds an item.
    void SetHandContainersActive(bool value);
    // Also empties the hands and lets the car go.
    void ResetState() override;
    void PauseAnimations(bool pause) override;
    World::Hotel::Skins::SkinCharName skinChar() const override { return World::Hotel::Skins::SkinCharName::Zev; }

    // --- Driving a guest's car (valet parking)
    bool drive = false;  // the walk in progress goes by car; false again when it ends
    // Starts the walk by car; walk errors reach the caller.
    void Drive(const std::vector<Platform::Vector3>& points);
    // Releases the car held before, then makes this one follow Zev.
    void BindCar(World::Hotel::Transport::CarWithDriverObj& value);
    void UnBindCar();
    World::Hotel::Transport::CarWithDriverObj* car() const;

protected:
    void Awake() override;
    void ShowSomethingMaking(std::optional<SomethingMakingType> type) override;
    const char* shadeTemplate() const override { return shadePath; }
    const char* runAnimation() const override { return runAnimationName; }

private:
    Platform::Ref<World::Hotel::Transport::CarWithDriverObj> heldCar;
    Platform::Subscription driveStop;
    // The item that cleaning leaves in a hotel that recycles its garbage: the hand that
    // holds it is the element the garbage lesson points at.
    std::optional<Model::Director::ItemId> garbageItem;

    void ShowHands();
};

class ZidudiObj : public HeroObj {
public:
    static constexpr const char* shadePath = "Characters/ZidudiShade";
    static constexpr const char* runAnimationName = "Zidudi_Run";

    bool registration = false;

    void SetRegistration(bool value);
    void ResetState() override;
    World::Hotel::Skins::SkinCharName skinChar() const override { return World::Hotel::Skins::SkinCharName::Zidudi; }

protected:
    const char* shadeTemplate() const override { return shadePath; }
    const char* runAnimation() const override { return runAnimationName; }
};

}  // namespace World::Hotel::Characters
