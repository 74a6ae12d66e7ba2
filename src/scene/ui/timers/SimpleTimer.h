#pragma once
// A radial ring over a figure or a station for work of a known duration: Zev's and
// Zidudi's actions, station production, the fireplace's fire, a frozen guest's cold
// and a capsule guest's sleep. It only shows the time: the level creates, advances
// and ends it. It fills every frame unless advanced by hand, stands still while the
// level is paused, and when its time is up hides through its animator and goes 1 s
// later. Its fill is written to its material only while drawn looks are updated
// (Platform::DrawnLooks); its clock runs either way.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Platform {
class Animator;
class SpriteRenderer;
}  // namespace Platform

namespace Model::Game {
class Game;
}

namespace View::SceneUI::Timers {

class SimpleTimer : public Platform::Component {
public:
    // The animator's int parameter "state".
    enum class State : int32_t { hidden = 0, working = 1, paused = 2 };

    static constexpr std::string_view commonTemplate = "SceneUI/Timers/SimpleTimer";
    static constexpr std::string_view timeBoosterTemplate = "SceneUI/Timers/TimeBoosterTimer";
    static constexpr std::string_view fireTemplate = "SceneUI/Timers/FireTimer";
    static constexpr std::string_view coldTemplate = "SceneUI/Timers/ColdTimer";
    static constexpr std::string_view sleepTemplate = "SceneUI/Timers/SleepTimer";
    // Seconds between the hide and the end of the object.
    static constexpr float hideSeconds = 1.0f;

    // --- Set in the template
    Platform::Ref<Platform::Animator> animator;
    Platform::Color greenBack = Platform::Color::white();
    Platform::Color greenFront = Platform::Color::white();
    Platform::Color greenFrontInactive{0.5f, 0.5f, 0.5f, 1};
    Platform::Ref<Platform::GameObject> activeObj;
    Platform::Ref<Platform::GameObject> inactiveObj;
    Platform::Ref<Platform::SpriteRenderer> sprite;  // drawn with the radial timer material

    // --- Run time
    Platform::Ref<Model::Game::Game> game;
    float time = 0;
    float duration = 0;
    bool manualUpdate = false;
    bool visuallyActive = false;
    bool destroying = false;

    // Advanced every frame, shown running; the booster's look when the level runs with
    // the timer booster.
    static SimpleTimer& CreateCommonTimer(Model::Game::Game* game, Platform::Transform& container, float duration);
    static SimpleTimer& CreateFireTimer(Model::Game::Game* game, Platform::Transform& container, float duration);
    // Advanced by the caller (IncreaseTime), shown waiting.
    static SimpleTimer& CreateManualColdTimer(Model::Game::Game* game, Platform::Transform& container, float duration);
    static SimpleTimer& CreateManualSleepTimer(Model::Game::Game* game, Platform::Transform& container, float duration);

    void Init(Model::Game::Game* level, float seconds, bool active);
    void SetVisuallyActive(bool value);
    // True while the time stays below the duration; at the end the timer hides and
    // goes (false).
    bool IncreaseTime(float delta);
    // Once: hides through the animator and destroys the object 1 s (scaled) later.
    void DestroyAnimated();
    void DestroySelf() { Platform::GameObject::Destroy(&gameObject()); }

    float progress() const;
    bool paused() const;

protected:
    void Awake() override;
    void Update() override;

private:
    static SimpleTimer& Create(std::string_view path, Model::Game::Game* game, Platform::Transform& container,
                               float duration, bool active, bool manual);
    void RefreshMaterial();
    void SetState(State state);

    // What the last refresh left in the material: its change stamp after it (a stamp
    // names one state of a material's values) and the colours it wrote.
    struct Written {
        std::uint64_t stamp = 0;
        Platform::Color back, front;
    };
    std::optional<Written> written;
};

}  // namespace View::SceneUI::Timers
