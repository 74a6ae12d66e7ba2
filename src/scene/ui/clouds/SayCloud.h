#pragma once
// A speech cloud with a text over a character. It is drawn on the screen, over the
// hotel: every frame it finds its speaker on the screen, puts its anchor (the tip of
// its tail) on it, and slides the tail along the cloud's lower edge to the speaker's
// relative place on the screen, so that clouds of speakers near an edge stay readable.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Platform {
class Text;
}

namespace View::SceneUI::Clouds {

class SayCloud : public Platform::Component {
public:
    static constexpr const char* templatePath = "SceneUI/Clouds/SayCloud";

    // --- Set in the template
    Platform::Ref<Platform::Text> messageTxt;
    Platform::Ref<Platform::RectTransform> root;     // placed on the speaker
    Platform::Ref<Platform::RectTransform> content;  // the cloud's body, animated
    Platform::Ref<Platform::RectTransform> cornerContainerRect;
    Platform::Ref<Platform::RectTransform> cornerRect;
    Platform::Ref<Platform::Transform> anchor;  // the point of the cloud that sits on the speaker

    // --- Run time
    Platform::Ref<Platform::Transform> speaker;

    // Creates the cloud under the container (the speaker's anchor) and plays it for
    // the seconds.
    static SayCloud& Show(std::string msg, Platform::Transform& cloudContainer, float showTime);
    void AnimateAndDestroy(std::string msg, Platform::Transform& cloudContainer, float showTime);

protected:
    void LateUpdate() override;

private:
    void Follow();
};

}  // namespace View::SceneUI::Clouds
