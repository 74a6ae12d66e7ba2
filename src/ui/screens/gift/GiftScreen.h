#pragma once
// The gift screen: a box drops in (or, in the plain look, the cards are there at
// once), a tap opens it, the reward cards pop out one by one, booster-token cards flip
// and fill their bar, and the claim flies every reward into the screen's own panes.
// The screen changes nothing of the player: onClaim is raised as the flights start,
// and its handler grants the rewards. One claim per screen, however often it is asked.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/templates/UseTemplate.h"
#include "ui/screens/gift/GiftScreenOptions.h"

namespace Platform {
class Animator;
class Canvas;
class ComponentRegistry;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::AppModule::Tutorial {
class TutorAppFlags;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}
namespace Core::Components::Fx::FlyIcons {
class FlyGroupAnimatorImpl;
}
namespace Core::Utils::Engine::AnimationTools {
class FlyMover;
}
namespace View::Components {
class AvatarPane;
class CoinsPane;
class GemsPane;
class GiftScreenSeasonPassIcon;
class LivesPane;
class StartLevelPane;
}  // namespace View::Components

namespace View::Screen::Gift {

class GiftCard;

class GiftScreen : public Core::UI::Pref::BasePopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/GiftScreen"};
    static constexpr const char* openTrigger = "open";
    static constexpr const char* flyingFlag = "flying";
    // The slot tag of every flight target of the screen.
    static constexpr const char* slotTag = "giftScreen";
    static constexpr float signalTimeout = 5;

    Platform::Ref<Platform::Image> blackVeil;
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Platform::Canvas> selfCanvas;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl> boostersGroupAnimator;
    Platform::Ref<Core::Utils::Engine::AnimationTools::FlyMover> boxesFlyMover;
    Platform::Ref<View::Components::AvatarPane> avatarPane;
    Platform::Ref<View::Components::LivesPane> livesPane;
    Platform::Ref<View::Components::CoinsPane> coinsPane;
    Platform::Ref<View::Components::GemsPane> gemsPane;
    Platform::Ref<Platform::Text> titleTxt, mainTxt;
    Platform::Ref<Platform::RectTransform> giftContainer;
    std::vector<Platform::Ref<GiftCard>> giftCards;
    Platform::Ref<Core::Components::Basic::BtnText> tapToOpenBtn;
    // optional: the box itself, which opens as the open button does once that is shown
    Platform::Ref<Core::Components::Basic::Btn> giftBtn;
    Platform::Ref<Core::Components::Basic::BtnText> claimBtn;
    Platform::Ref<View::Components::GiftScreenSeasonPassIcon> giftScreenSeasonPassIcon;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl> seasonPassBtnFlyGroupAnimator;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl> upgradesBtnFlyGroupAnimator;
    Platform::Ref<View::Components::StartLevelPane> startLevelPane;

    // Raised once, when the rewards start flying.
    Platform::Signal<> onClaim;

    GiftScreen& Init(Core::App& app, std::vector<Model::Rewards::Reward> rewards, GiftSkin skin,
                     std::optional<std::string> titleText, std::optional<std::string> mainText,
                     Platform::Transform* boxFlyFrom, bool showClaimBtn, bool isCascadeRewards);
    // As the claim button: waits until the cards are ready, then flies them.
    void Claim();

    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;

    const std::vector<Model::Rewards::Reward>& rewards() const { return shownRewards; }
    GiftSkin skin() const { return shownSkin; }
    bool readyToCollect() const { return ready; }
    bool claimed() const { return claiming; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    // The popup base's own creation steps do not run: the canvas and the booster
    // flights are set up here.
    void Awake() override;

private:
    Platform::Task<void> WaitForBox();
    void OnOpenBtn();
    Platform::Task<void> Open();
    Platform::Task<void> ShowSlotsAnimated();
    void OnClaimBtn();
    Platform::Task<void> RunClaim();
    void AddCollectAnim(GiftCard& card, std::vector<Platform::Task<void>>& flights);
    void ShowStartLevelPane();
    void FollowTutorialOverlay();
    void SetTweensRunning(bool running);

    Core::App* app = nullptr;
    std::vector<Model::Rewards::Reward> shownRewards;
    GiftSkin shownSkin = GiftSkin::blue;
    bool showClaim = true;
    bool cascade = false;
    bool ready = false;
    bool opening = false;
    bool claiming = false;
    bool startLevelPaneShown = false;
    std::shared_ptr<Core::AppModule::Tutorial::TutorAppFlags> tutorFlags;
};

}  // namespace View::Screen::Gift
