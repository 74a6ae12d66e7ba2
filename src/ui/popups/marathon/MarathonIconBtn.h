#pragma once
// The marathon's button on the hotel view ("Screen/ViewScreen/MarathonIconBtn", a side
// button): the likes or smiles icon; in qualification the bar with "n / goal" and the
// gift box of the qualification reward; later the player's place, or "Results" once
// scoring has ended. A tap goes to the controller. Every second it follows the phase;
// after a win its score and place count up to the new values.

#include <cstdint>
#include <functional>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::Marathon {
class MarathonCtl;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace Platform

namespace View::Popups::Marathon {

// The icon's count-up after a win: the place and the score tweens both start at 1.0 s
// and last 0.75 s; without either the count-up ends at once. Values at a time since the
// start; the place truncated toward zero.
struct IconCountUp {
    static constexpr float startAt = 1.0f;
    static constexpr float tweenDuration = 0.75f;

    float fromScore = 0, toScore = 0;
    bool countsScore = false;
    float fromPlace = 0, toPlace = 0;
    bool countsPlace = false;

    float Duration() const { return countsScore || countsPlace ? startAt + tweenDuration : 0; }
    float ScoreAt(float t) const;
    int32_t PlaceAt(float t) const;
};

class MarathonIconBtn : public Platform::Component {
public:
    static constexpr const char* templatePath = "Screen/ViewScreen/MarathonIconBtn";

    Platform::Ref<Core::Components::Basic::Btn> btn;
    Platform::Ref<Platform::GameObject> likesIcon, smilesIcon, progressGiftBox, placePane;
    Platform::Ref<Platform::Slider> progressSlider;
    Platform::Ref<Platform::Text> progressTxt, placeTxt, resultsTxt;
    Platform::Ref<Platform::Transform> tooltipAnchor;

    // Once; later calls do nothing.
    void Init(Core::App& app, Core::AppModule::Happenings::Marathon::MarathonCtl& ctl);
    bool initialized() const { return ctl != nullptr; }
    void UpdateState();
    // The count-up to the real score and place; the place-end step runs before the score-end one.
    Platform::Task<void> PlayProgressAnim();
    void HideGiftBox();

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> RefreshEverySecond();
    void UpdatePlaceTxt();

    Core::App* app = nullptr;
    Core::AppModule::Happenings::Marathon::MarathonCtl* ctl = nullptr;
    bool animating = false;
};

}  // namespace View::Popups::Marathon
