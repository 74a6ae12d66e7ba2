/*
 * Shows a text in a cloud on the canvas that tracks a speaker standing in the world. Show creates
 * the cloud and starts it, and LateUpdate then repeats Follow. CloudAnims gets only the content
 * object to animate and destroy, so the component watches its content reference and removes its
 * own object once that is empty.
 */
#include "scene/ui/clouds/SayCloud.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/clouds/CloudAnims.h"

namespace View::SceneUI::Clouds {

SayCloud& SayCloud::Show(std::string msg, Platform::Transform& cloudContainer, float showTime) {
    auto& cloud = World::Hotel::SceneTemplates::Create<SayCloud>(templatePath, &cloudContainer);
    cloud.AnimateAndDestroy(std::move(msg), cloudContainer, showTime);
    return cloud;
}

void SayCloud::AnimateAndDestroy(std::string msg, Platform::Transform& cloudContainer, float showTime) {
    if (messageTxt) messageTxt->text = std::move(msg);
    speaker = &cloudContainer;
    // Places the cloud right away, without waiting for the first LateUpdate.
    Follow();
    if (content) CloudAnims::AnimateAndDestroy(content->gameObject(), showTime);
}

void SayCloud::LateUpdate() {
    if (!content) {
        Platform::GameObject::Destroy(&gameObject());
        return;
    }
    Follow();
}

void SayCloud::Follow() {
    const Platform::Camera* camera = Platform::Camera::main();
    if (!speaker || !camera || !root || !content) return;
    const Platform::Vector3 screen = camera->WorldToScreenPoint(speaker->position());
    if (cornerRect && cornerContainerRect) {
        const Platform::Vector2 at = cornerRect->anchoredPosition();
        const float width = cornerContainerRect->rect().width;
        // With the speaker at x 480 on a screen 1920 wide and a container 600 wide, the tail goes
        // to 480 / 1920 * 600 = 150; its height stays.
        cornerRect->SetAnchoredPosition({screen.x / float(Platform::Screen::width()) * width, at.y});
    }
    // Goes from the inside out, text, content, root, so that each rebuild works with finished
    // inner sizes and the anchor is read from a settled layout.
    if (messageTxt) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(messageTxt->rectTransform());
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    const Platform::Vector2 world = Platform::Canvas::ScreenToWorld({screen.x, screen.y});
    root->SetPosition({world.x, world.y, 0});
    if (anchor) {
        // With root at x 5 and anchor at x 7 the body moves by -2.
        const Platform::Vector3 shift = root->position() - anchor->position();
        content->SetPosition(content->position() + Platform::Vector3{shift.x, shift.y, 0});
    }
}

}  // namespace View::SceneUI::Clouds
