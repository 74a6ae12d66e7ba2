#pragma once
// A ring that grows and fades over a place to draw the player's eye to it.

#include "platform/scene/Component.h"

namespace Platform {
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace View::SceneUI {

class AttentionCircle : public Platform::Component {
public:
    static constexpr const char* templatePath = "SceneUI/AttentionCircle";
    static constexpr float animationTime = 1.0f;
    static constexpr float scale = 2.0f;

    // --- Set in the template
    Platform::Ref<Platform::SpriteRenderer> circle;

    // Creates a circle under the container; in 1 s it grows to twice its size, fades
    // out and goes.
    static AttentionCircle& AnimateAndDestroy(Platform::Transform& attentionContainer);

protected:
    void Awake() override;
};

}  // namespace View::SceneUI
