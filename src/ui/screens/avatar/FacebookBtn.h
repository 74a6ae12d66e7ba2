#pragma once
// The social login's connect / disconnect button (the settings' general and profile
// tabs, the wardrobe's avatar tab): its label follows the connection and the language,
// and a bubble offers the one-time gem reward while it can still be earned. It reaches
// the social login through SocialLoginHooks.

#include "platform/scene/Ref.h"
#include "ui/framework/buttons/Btn.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}

namespace Core::Components::Facebook {

class FacebookBtn : public Core::Components::Basic::Btn {
public:
    Platform::Ref<Platform::GameObject> rewardBubble;
    Platform::Ref<Platform::Text> rewardGems;
    Platform::Ref<Platform::Text> btnText;

    void Init(Core::App& app);
    void UpdateState();
    bool IsReady() const;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;

private:
    void OnFacebookClicked();
    void AfterFbConnect();

    Core::App* app = nullptr;
    bool handlersBound = false;
    bool clickBound = false;
};

}  // namespace Core::Components::Facebook
