#pragma once
// The patience ring inside an order bubble: green, then yellow, then red, blinking
// from red to grey faster and faster as the red phase runs out, grey once the patience
// is gone. It counts the seconds since the guest timer was given, in the level's
// frame time: it stands still while the level is paused, and a tutorial's fixed
// timer state pins it. Its clock runs either way; its look is written each frame only
// while drawn looks are updated (Platform::DrawnLooks).

#include <array>
#include <optional>
#include <string>

#include "level/planning/model/guests/GuestTimer.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Platform {
class Material;
class SpriteRenderer;
}

namespace Model::Game {
class Game;
}

namespace View::SceneUI::Timers {

class OrderTimer : public Platform::Component {
public:
    // What the shader shows in the red phase at a fraction of it (0..1) and after it.
    struct RedLook {
        float blend = 0;     // "_Blend": towards the grey back; may dip below 0
        float progress = 0;  // "_Progress"
        Platform::Color frontColor;
    };

    // --- Set in the template (sprites by their keys in the sprite sheet)
    std::string greenBackSprite, yellowBackSprite, redBackSprite, grayBackSprite, frontSprite;
    Platform::Color greenFrontColor, yellowFrontColor, redFrontColor, grayFrontColor;
    Platform::Ref<Platform::SpriteRenderer> sprite;  // drawn with the blend timer material
    bool flipXAxis = false;                          // the bubble is drawn mirrored

    // --- Run time
    Platform::Ref<Model::Game::Game> game;
    // Start, end of green, end of yellow, end of red: seconds from the last init.
    std::optional<std::array<float, 4>> times;
    float time = 0;
    std::optional<Model::Director::GuestTimerState> lastState;

    // Restarts the display from the guest timer at the level's current tick.
    void InitOrReset(Model::Game::Game& level, const Model::Director::GuestTimer& timer);

    Model::Director::GuestTimerState state() const;
    // The blink of the red phase: a = (time - end of yellow) / (end of red - end of yellow).
    RedLook RedLookAt(float time) const;
    // Applies the look of the current time to the material (what every frame does while
    // drawn looks are updated).
    void Refresh();

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyState(Platform::SpriteRenderer& renderer, Platform::Material& material, Model::Director::GuestTimerState state);
};

}  // namespace View::SceneUI::Timers
