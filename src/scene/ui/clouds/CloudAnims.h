#pragma once
// The life of a cloud over a character: it pops up, stays, then shrinks and fades
// away together, and goes.

#include <optional>

namespace Platform {
class GameObject;
}

namespace View::SceneUI::Clouds {

class CloudAnims {
public:
    static constexpr float appearDuration = 0.2f;
    static constexpr float defaultShowDuration = 2.0f;
    static constexpr float hideDuration = 0.3f;
    static constexpr float hideScale = 0;

    // Scale 0, then to 1 in 0.2 s; shown for the seconds (2 s when not given); then
    // scale to 0 and every sprite and interface picture below it to transparent in
    // 0.3 s; then the object is destroyed.
    static void AnimateAndDestroy(Platform::GameObject& cloud, std::optional<float> showDurationSec = std::nullopt);
};

}  // namespace View::SceneUI::Clouds
