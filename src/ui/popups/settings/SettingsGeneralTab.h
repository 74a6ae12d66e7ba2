#pragma once
// The settings' General tab: music, sounds and notifications, the language (the
// language popup over the settings), the profile button, support feedback, the
// privacy and terms documents, the player's avatar and user id, the social login,
// and on Amazon the exit.

#include <memory>

#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
class ToggleBtn;
}  // namespace Core::Components::Basic
namespace Core::Components::Facebook {
class FacebookBtn;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Platform
namespace View::Components {
class AvatarImageView;
}

namespace View::Popups::Settings {

class SettingsGeneralTab : public Platform::Component {
public:
    static constexpr const char* privacyPolicyPath = "/res/privacy-policy.pdf";
    static constexpr const char* termsOfUsePath = "/res/GDPR-and-privacy-policy.pdf";

    Platform::Ref<Platform::Text> userIdTxt;
    Platform::Ref<Core::Components::Facebook::FacebookBtn> facebookBtn;
    Platform::Ref<Core::Components::Basic::BtnText> feedbackBtn, langBtn, profileBtn, exitBtn;
    Platform::Ref<Platform::GameObject> feedbackAttentionIcon;
    Platform::Ref<Core::Components::Basic::ToggleBtn> musicToggle, soundsToggle, notificationsToggle;
    Platform::Ref<Platform::Image> avatarImg;
    Platform::Ref<Core::Components::Basic::Btn> privacyPolicyBtn, termsOfUseBtn;
    Platform::Signal<> onLangChanged, onProfileBtn;

    void Init(Core::App& app);
    void UpdateTexts();
    // Opens the language popup at once over the settings.
    void OpenLanguagePopup();
    // Mail to support, or the support desk where it is running.
    void SendFeedback();

    static void Register(Platform::ComponentRegistry& registry);

private:
    void UpdateAvatar();

    Core::App* app = nullptr;
    std::shared_ptr<View::Components::AvatarImageView> avatarView;
};

}  // namespace View::Popups::Settings
