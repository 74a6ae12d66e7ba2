#pragma once
// The hotel view's HUD between levels ("Screen/HotelViewScreen"): the value panes,
// the chapter's progress, the play button, the side buttons and the fly slots. The
// main controller makes it when a hotel is set up and destroys it when a level starts.
// Every 0.5 s (the first after 0.1 s) it runs the routine chain's periodic pass and
// then refreshes which side buttons show.

#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/adm/AdmPaneParent.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Platform
namespace Core {
class App;
class Main;
}  // namespace Core
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace View::Components {
class RoundBtn;
class LivesPane;
class CoinsPane;
class GemsPane;
class ChapterProgressPane;
class StartLevelPane;
class AchievementBookBtn;
class AdvReelIconBtn;
class RightScreenButtonsScroll;
}  // namespace View::Components
namespace View::Components::OffScreen {
class MoveOffScreenGroup;
}

namespace View::Adm {
class AdmPane;
class AdmPopupMark;
}  // namespace View::Adm

namespace View::Screen {

class HotelViewScreen : public Platform::Component, public View::Adm::AdmPaneParent {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/HotelViewScreen"};

    Platform::Ref<Platform::Image> blackVeil;
    Platform::Ref<Core::Components::Basic::Btn> admBtn;
    Platform::Ref<Core::Components::Basic::BtnText> admPaneBtn;
    Platform::Ref<Platform::GameObject> avatarPane;
    Platform::Ref<View::Components::RoundBtn> settingsBtn;
    Platform::Ref<View::Components::LivesPane> livesPane;
    Platform::Ref<View::Components::CoinsPane> coinsPane;
    Platform::Ref<View::Components::GemsPane> gemsPane;
    Platform::Ref<View::Components::ChapterProgressPane> chapterProgressPane;
    Platform::Ref<Core::Components::Basic::Btn> upgradesBtn;
    Platform::Ref<View::Components::StartLevelPane> startLevelPane;
    Platform::Ref<Core::Components::Basic::Btn> hotelsBtn;
    Platform::Ref<Platform::GameObject> hotelsBtnAttention;
    Platform::Ref<View::Components::OffScreen::MoveOffScreenGroup> offScreenGroup;
    Platform::Ref<Platform::Text> buildInfoTxt;
    Platform::Ref<Platform::GameObject> cascadeProgressBar;
    Platform::Ref<View::Components::AchievementBookBtn> achievementBookBtn;
    Platform::Ref<Platform::GameObject> wardrobePromoIconBtn;
    Platform::Ref<Platform::GameObject> goldKittyIconBtn;
    Platform::Ref<Platform::GameObject> seasonPassIconBtn;
    Platform::Ref<Platform::GameObject> marathonIconBtnPack;
    Platform::Ref<View::Components::AdvReelIconBtn> advReelIconBtn;
    Platform::Ref<Platform::GameObject> seasonPassOfferIconBtn;
    Platform::Ref<View::Components::RightScreenButtonsScroll> rightScreenButtonsScroll;
    Platform::Ref<Platform::GameObject> gameBlockerObj;

    // Made from its template and set up for the controller's hotel.
    static HotelViewScreen& Create(Core::Main& main);
    virtual void Init(Core::Main& main);

    bool initialized() const { return isInitialized; }
    HotelViewScreen();
    ~HotelViewScreen() override;

    // Active, enabled, and the UI task queue has no active task. onFinish (of the
    // pane's host) is raised when the screen is disabled (deactivated or destroyed).
    bool IsRunning() const override;

    void ShowAnimated();
    void ShowBlackVeil(float alpha, float seconds);
    void HideBlackVeil(float seconds);
    // Which side buttons show, asked of their controllers.
    void UpdateSideButtons();
    // One periodic pass: the routine chain's (unless the admin popup is open), then
    // the side buttons.
    Platform::Task<void> PeriodicallyUpdate();
    // After the admin panel changed the player.
    void UpdateFromAdm(bool runRoutines);
    void OpenAdmStartLevel();
    // The admin panel, for an admin (the admin button's and the window key's road).
    void OpenAdmPopup(bool startLevelTab);
    bool isAdmPopupOpen() const { return admPopupOpen; }
    View::Adm::AdmPane* admPane() const { return adm.get(); }

    // "Build: BRANCH #NUMBER" from the build information, none without it.
    static std::optional<std::string> BuildLabel(std::string_view buildInfoJson);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnDisable() override;

    Core::Main* main = nullptr;
    Core::App* app = nullptr;

private:
    // The buttons the lessons point at.
    void MarkForLessons();
    void InitButtons();
    void InitFlags();
    void InitBuildLabel();
    void UpdateHotelsAttention();
    Platform::Task<void> EveryHalfSecond();
    Platform::Task<void> EverySecond();

    bool isInitialized = false;
    bool admPopupOpen = false;
    std::unique_ptr<View::Adm::AdmPane> adm;
    // Held while the admin popup is open: developer panes hide.
    std::unique_ptr<View::Adm::AdmPopupMark> admPopupMark;
};

}  // namespace View::Screen
