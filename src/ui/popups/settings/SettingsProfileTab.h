#pragma once
// The settings' Profile tab: the nick (characters the fonts cannot draw are dropped
// as they are typed; the end of editing stores it as the player's choice), and the
// avatar list (the social picture first, then the built-in portraits) in a scroll
// list with its two arrows; tips for a player who has not chosen yet.

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/screens/avatar/AvatarTile.h"
#include "ui/screens/avatar/SelfAvatarCollection.h"

namespace Core::Components::Basic {
class Btn;
class TextField;
}  // namespace Core::Components::Basic
namespace Core::Components::Facebook {
class FacebookBtn;
}
namespace Core::Nls {
class FontGlyphValidator;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace Platform

namespace View::Popups::Settings {

class SettingsProfileTab : public ::Platform::Component {
public:
    static constexpr int nonScrollableAvatarNum = 3;
    static constexpr float scrollButtonSpeed = 1000;
    static constexpr float tipSeconds = 5;
    static constexpr const char* tipTemplate = "Components/Tooltips/FixedLeftUpTippedTooltip";

    ::Platform::Ref<Core::Components::Basic::TextField> nickField;
    ::Platform::Ref<::Platform::Text> nickPlaceholderTxt, pickYourAvatarTxt, loginWithFacebookTxt;
    ::Platform::Ref<Core::Components::Facebook::FacebookBtn> facebookBtn;
    ::Platform::Ref<::Platform::GameObject> defaultAvatarsPane;
    ::Platform::Ref<::Platform::ScrollRect> avatarScrollRect;
    ::Platform::Ref<Core::Components::Basic::Btn> avatarLeftBtn, avatarRightBtn;
    ::Platform::Ref<::Platform::Transform> nickTooltipAnchor, avatarTooltipAnchor;

    SettingsProfileTab();
    ~SettingsProfileTab() override;

    void Init(Core::App& app);
    void OnTabActive();
    void UpdateTexts();
    // The nick rule, run when editing ends.
    void ApplyNick();

    const std::vector<::Platform::Ref<View::Components::AvatarTile>>& avatarTiles() const;

    static void Register(::Platform::ComponentRegistry& registry);

private:
    const Core::Nls::FontGlyphValidator& glyphs();
    void OnNickTyped();
    void UpdateAvatarStatus();
    void UpdateScrollButtons();
    void ScrollToChosenAvatar();

    Core::App* app = nullptr;
    std::unique_ptr<View::Components::SelfAvatarCollection<View::Components::AvatarTile>> avatars;
    std::unique_ptr<Core::Nls::FontGlyphValidator> fontGlyphValidator;
};

}  // namespace View::Popups::Settings
