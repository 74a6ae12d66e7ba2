#pragma once
// The views of Zev and Zidudi: their walking agents and what they show (working
// animation with its work timer over the head, the can't-do reaction, thought clouds,
// the animation of a win, a loss or a show start). Zev also shows the items in his
// hands; Zidudi her registration pose. The heroes' controllers drive them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemId.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "scene/characters/MoveAgent2D.h"

namespace World::Hotel::Transport {
class CarWithDriverObj;
}

namespace Model::Game {
class Game;
}

namespace View::SceneUI::Timers {
class SimpleTimer;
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
    World::Core::MoveAgent2D* agent = nullptr;
    // The parents of the work timer and of the clouds over the head; made at InitGame
    // when the template has none.
    Platform::Ref<Platform::Transform> simpleTimerContainer;
    Platform::Ref<Platform::Transform> cloudContainer;
    Platform::Ref<Model::Game::Game> game;
    Platform::Ref<View::SceneUI::Timers::SimpleTimer> simpleTimer;

    std::optional<float> somethingMakingTime;  // the countdown's seconds while working
    std::optional<SomethingMakingType> somethingMakingType;
    bool cantDo = false;
    std::string endAnim;  // "win", "lose", "showStart" while it plays
    std::optional<ShownCloud> cloud;  // the last cloud shown, until ClearCloud
    std::vector<ShownCloud> clouds;   // every cloud shown, in order

    void Init(std::function<bool()> isPaused, float speed) { agent->Init(std::move(isPaused), speed); }
    // Binds the running level, whose pause and boosters the timers follow.
    void InitGame(Model::Game::Game& level);
    Platform::Vector3 position() const { return transform().position(); }
    // Starts the walk; walk errors reach the caller.
    void SetPath(const std::vector<Platform::Vector3>& points, std::optional<World::Core::Direction2D> dirAfterMove);
    void SetSpeed(float speed) { agent->SetSpeed(speed); }
    // Stops walking and clears every animation.
    virtual void ResetState();

    void SetSomethingMakingAnim(float time, SomethingMakingType type);
    void StopSomethingMakingAnim();
    void SetCantDoAnim(bool value) { cantDo = value; }
    void SetEndAnim(std::string value) { endAnim = std::move(value); }
    // "needItem" (with the item), "busyHands", "gears" replace the cloud shown;
    // "noRoom" shows beside it.
    void ShowCloud(std::string kind, std::optional<Model::Director::ItemId> item = std::nullopt);
    // A cloud is shown over the head.
    bool HasAnyCloud() const;
    void ClearCloud();
    void PlaySayCloudAnim(std::string msg, float time);

protected:
    void Awake() override;

private:
    std::optional<World::Core::Direction2D> dirAfterMove;
    Platform::Subscription agentStop;

    Platform::Transform& SimpleTimerContainer();
    Platform::Transform& CloudContainer();
    void DestroySimpleTimerIfAny();
};

class ZevObj : public HeroObj {
public:
    std::optional<Model::Director::ItemId> leftHandItem;
    std::optional<Model::Director::ItemId> rightHandItem;
    bool handsShown = true;

    void SetLeftHandItem(std::optional<Model::Director::ItemId> item) { leftHandItem = item; }
    void SetRightHandItem(std::optional<Model::Director::ItemId> item) { rightHandItem = item; }
    void SetHandContainersActive(bool value) { handsShown = value; }

    // --- Driving a guest's car (valet parking)
    bool drive = false;  // the walk in progress goes by car; false again when it ends
    // Starts the walk by car; walk errors reach the caller.
    void Drive(const std::vector<Platform::Vector3>& points);
    // Releases the car held before, then makes this one follow Zev.
    void BindCar(World::Hotel::Transport::CarWithDriverObj& value);
    void UnBindCar();
    World::Hotel::Transport::CarWithDriverObj* car() const;
    // Also lets the car go.
    void ResetState() override;

protected:
    void Awake() override;

private:
    Platform::Ref<World::Hotel::Transport::CarWithDriverObj> heldCar;
    Platform::Subscription driveStop;
};

class ZidudiObj : public HeroObj {
public:
    bool registration = false;

    void SetRegistration(bool value) { registration = value; }
    void ResetState() override;
};

}  // namespace World::Hotel::Characters
