#pragma once
// The views of Zev and Zidudi, without drawing: their walking agents and what they
// show (working animation with its countdown, the can't-do reaction, thought
// clouds, the animation of a win, a loss or a show start). Zev also shows the
// items in his hands; Zidudi her registration pose. The heroes' controllers drive
// them; the drawn views will have the same operations.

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

namespace World::Hotel::Characters {

// What a hero works at while the countdown runs.
enum class SomethingMakingType : int32_t { action = 0, bubbles = 1 };

struct ShownCloud {
    std::string kind;  // "needItem", "busyHands", "gears", "noRoom"
    std::optional<Model::Director::ItemId> item;
};

class HeroObj : public Platform::Component {
public:
    // A thought cloud shows this long.
    static constexpr float cloudDuration = 1.5f;

    World::Core::MoveAgent2D* agent = nullptr;

    std::optional<float> somethingMakingTime;  // the countdown's seconds while working
    std::optional<SomethingMakingType> somethingMakingType;
    bool cantDo = false;
    std::string endAnim;  // "win", "lose", "showStart" while it plays
    std::optional<ShownCloud> cloud;
    std::vector<ShownCloud> clouds;  // every cloud shown, in order

    void Init(std::function<bool()> isPaused, float speed) { agent->Init(std::move(isPaused), speed); }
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
    void ShowCloud(std::string kind, std::optional<Model::Director::ItemId> item = std::nullopt);
    bool HasAnyCloud() const { return cloud.has_value(); }
    void ClearCloud() { cloud.reset(); }

protected:
    void Awake() override;

private:
    std::optional<World::Core::Direction2D> dirAfterMove;
    int cloudGeneration = 0;
    Platform::Task<void> HideCloudLater(int generation);
    Platform::Subscription agentStop;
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
