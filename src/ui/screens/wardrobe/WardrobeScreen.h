#pragma once
// The wardrobe: Zev and Zidudi as live previews in what they wear, a suit tab (the
// selected character's suits) and an avatar tab. A tap on a character selects it (the
// other one is tinted dark); dressing changes the look at once and is saved per
// change. Below hotel 1 level 18 the suit tab is locked (a tap shows when it opens)
// and the screen opens on the avatars. Closing clears the "new" marks of the tab shown
// last. Nothing is sold here.

#include <cstdint>
#include <memory>
#include <optional>

#include "common/SkinNames.h"
#include "common/TutorialIds.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/math/Color.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class RectTransform;
class SkeletonGraphic;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace View::Components {
class CoinsPane;
class GemsPane;
}  // namespace View::Components
namespace View::Components::Tabs {
class Tab;
class TabView;
}  // namespace View::Components::Tabs

namespace View::Adm {
class AdmPane;
}

namespace View::Screen::Wardrobe {

class WardrobeAvatarTab;
class WardrobeCharAnimator;
class WardrobeSkinTab;

class WardrobeScreen : public Core::UI::Pref::BasePopup {
public:
    using SkinCharName = World::Hotel::Skins::SkinCharName;

    static constexpr Core::UI::UseTemplate useTemplate{"Screen/Wardrobe/WardrobeScreen"};
    static constexpr int skinTabIdx = 0;
    static constexpr int avatarTabIdx = 1;
    static constexpr float charSwitchTime = 0.5f;
    static constexpr float fadeDuration = 0.3f;
    static constexpr float lockTooltipSeconds = 5;
    // Skeleton units to the interface's: the previews' height on the screen.
    static constexpr float previewScale = 190;
    static constexpr auto selectZevAction = Core::AppModule::Tutorial::TutorialActionId::selectZevInWardrobe;
    static constexpr auto closeScreenAction = Core::AppModule::Tutorial::TutorialActionId::closeWardrobeScreen;
    static constexpr auto avatarsOpenedTrigger = Core::AppModule::Tutorial::LessonStartTriggerEvent::wardrobeAvatarsOpened;

    Platform::Ref<View::Components::GemsPane> gemsPane;
    Platform::Ref<View::Components::CoinsPane> coinsPane;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<View::Components::Tabs::TabView> tabView;
    Platform::Ref<WardrobeSkinTab> skinTab;
    Platform::Ref<WardrobeAvatarTab> avatarTab;
    // Where each figure stands (its feet at the pivot); the skeleton is made there.
    Platform::Ref<Platform::RectTransform> zevPreview, zidudiPreview;
    Platform::Ref<Core::Components::Basic::Btn> zevBtn, zidudiBtn;
    Platform::Ref<WardrobeCharAnimator> zevAnimator, zidudiAnimator;
    Platform::Color inactiveZevColorTint{0, 0, 0, 1};
    Platform::Color inactiveZidudiColorTint{0, 0, 0, 1};
    Platform::Ref<Platform::GameObject> skinNewPane, avatarNewPane;
    Platform::Ref<Platform::CanvasGroup> selfGroup;

    WardrobeScreen();
    ~WardrobeScreen() override;

    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;

    // selectSkinTab: the character whose suits show first; none: Zev, or the avatars
    // while the suits are locked.
    WardrobeScreen& Init(Core::App& app, std::optional<SkinCharName> selectSkinTab);

    void SelectChar(SkinCharName charName, bool initial);
    void OnSkinChanged();
    void OnTabSwitched(int tabIdx);
    void HideAndClose(Done onComplete) override;
    using BasePopup::HideAndClose;

    SkinCharName activeChar() const { return active; }
    bool skinsUnlocked() const { return unlocked; }
    bool skinTabWasOpened() const { return skinTabOpened; }
    bool avatarTabWasOpened() const { return avatarTabOpened; }
    // The tap target over the locked suit tab's button; none while unlocked.
    Platform::GameObject* skinTabLockCover() const { return lockCover.Get(); }
    Platform::SkeletonGraphic* zevSkeleton() const { return zevGraphic.Get(); }
    Platform::SkeletonGraphic* zidudiSkeleton() const { return zidudiGraphic.Get(); }
    // What each figure is tinted towards (white while selected).
    Platform::Color TintOf(SkinCharName charName) const;

    // For a player with the developer's rights; none otherwise.
    View::Adm::AdmPane* admPane() const { return adm.get(); }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void SetInitialState() override;
    void LateUpdate() override;

private:
    Platform::SkeletonGraphic* MakePreview(SkinCharName charName, Platform::RectTransform* at, WardrobeCharAnimator* animator);
    Platform::Task<void> InitSkin(SkinCharName charName, Platform::Ref<Platform::SkeletonGraphic> graphic);
    void ShowLockTooltip();
    void PlayShow(Done done);
    void PlayHide(Done done);
    // The developer section: the active character's suits, owned and new.
    void DrawAdmControls();

    Core::App* app = nullptr;
    SkinCharName active = SkinCharName::Zev;
    bool unlocked = false;
    bool skinTabOpened = false;
    bool avatarTabOpened = false;
    Platform::Ref<Platform::SkeletonGraphic> zevGraphic, zidudiGraphic;
    Platform::Ref<Platform::GameObject> lockCover;
    Platform::Color zevTint = Platform::Color::white(), zidudiTint = Platform::Color::white();
    Platform::Sequence charSwitchSeq;
    std::unique_ptr<View::Adm::AdmPane> adm;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Screen::Wardrobe
