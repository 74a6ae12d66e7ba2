#pragma once
// The screen a won level ends on ("Screen/LevelWin/LevelWinScreen", the hard level's
// "Screen/LevelWin/LevelWinHardScreen"): it pops in over the hotel that played the
// level, counts what the win command credited (the served coins, each goal met, each
// kept restriction, the hard level's bonus) chunk by chunk into its counter, flies
// each chunk into its coins pane, and offers a rewarded advert that doubles the
// reward. It is a plain scene object, not a UI task: the level road creates it, hears
// onContinue and destroys it (or fades it out with HideAndDestroy).

#include <array>
#include <cstdint>
#include <memory>

#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "level/runtime/flow/Results.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/adm/AdmPaneParent.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class Text;
class Transform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
}
namespace Model::Game {
class Game;
class GameResults;
}  // namespace Model::Game
namespace View::Components {
class CoinsPane;
}

namespace View::Adm {
class AdmPane;
}

namespace View::Screen::LevelWin {

class MoneyCounter;
class LevelObjectiveTile;

class LevelWinScreen : public Platform::Component, public View::Adm::AdmPaneParent {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/LevelWin/LevelWinScreen"};
    static constexpr const char* hardTemplatePath = "Screen/LevelWin/LevelWinHardScreen";
    static constexpr float popInSeconds = 0.95f;
    static constexpr float hardBonusPauseSeconds = 0.4f;
    static constexpr float hideSeconds = 0.5f;

    // The copy of the hard or the normal template, not yet shown.
    static LevelWinScreen& Create(bool hardLevel);

    // Fills the screen from the main controller's running level and plays the pop-in;
    // ends when it has popped in. The count then runs on by itself.
    Platform::Task<void> InitAndShow(Core::App& app);
    // The same for a level the caller holds.
    Platform::Task<void> InitAndShow(Core::App& app, Model::Game::Game& game);
    // Fades the screen out in 0.5 s, then destroys its object.
    void HideAndDestroy();
    LevelWinScreen();
    ~LevelWinScreen() override;

    // The object still exists and is active and enabled. onFinish (of the pane's
    // host) is raised when the screen's object is destroyed.
    bool IsRunning() const override;

    // Raised at each press of continue once the screen has popped in: a tap meant for
    // the level that lands while it pops in does not skip the win.
    const Platform::Signal<>& onContinue() const { return continued; }
    // The pop-in has ended: continue and the advert button take taps.
    bool poppedIn() const { return shown; }

    // Set in the template.
    Platform::Ref<Platform::Transform> root;
    Platform::Ref<Platform::CanvasGroup> rootCanvasGroup;
    Platform::Ref<Platform::CanvasGroup> topBorderUi;
    Platform::Ref<Platform::CanvasGroup> background;
    Platform::Ref<Platform::Text> titleTxt;
    Platform::Ref<Core::Components::Basic::BtnText> continueBtn;
    Platform::Ref<Core::Components::Basic::BtnText> watchAdsBtn;
    Platform::Ref<MoneyCounter> coinsCounterPane;
    Platform::Ref<LevelObjectiveTile> likes, smiles, rooms;
    Platform::Ref<LevelObjectiveTile> noBanish, noTrash, noExpire;
    Platform::Ref<Platform::Text> difficultyTxt;  // optional
    static constexpr const char* flySlotTag = "levelWinScreenTag";

    // Where the player's coins pane is placed; the pane is made there when the
    // template has none.
    Platform::Ref<Platform::Transform> coinsPaneSlot;
    Platform::Ref<View::Components::CoinsPane> coinsPane;
    Platform::Ref<Platform::Transform> coinsFlyIconSource;
    Platform::Ref<Platform::GameObject> hardLevelBonusFx;  // optional
    Platform::Ref<Platform::GameObject> coinsCounterFx;

    // likes, smiles, rooms, noBanish, noTrash, noExpire.
    std::array<Platform::Ref<LevelObjectiveTile>, 6> rewardTiles() const;
    // True while the base reward is being counted.
    bool inBaseAnimation() const { return countingBase; }
    // The number the coins pane shows (the player's coins before the win, then as the
    // chunks land).
    int32_t paneCoins() const { return shownPaneCoins; }

    // For a player with the developer's rights; none otherwise.
    View::Adm::AdmPane* admPane() const { return adm.get(); }

    // The parts of the show; the developer pane runs them again.
    Platform::Sequence ShowBaseResults();
    Platform::Task<void> RewardForAdsAnim();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Sequence ShowAnim();
    Platform::Task<void> BaseRewardsAnim();
    Platform::Task<void> RewardChunkAnim(int32_t newCounterCoins, int32_t panelCoins);
    void OnAdsBtn();
    void OnAdvertWatched();
    void ShowPaneCoins(int32_t coins);
    void PlaceCoinsPane();
    // The player's coins of the current region, the win's credit included.
    int32_t RegionCoins() const;
    const Model::Game::GameResults& results() const;

    Core::App* app = nullptr;
    // The level may go before the screen (it fades out while the hotel view returns),
    // so the count reads its own copy of the rewards.
    Platform::Ref<Model::Game::Game> game;
    Model::Game::GameResults wonResults;
    bool countingBase = false;
    bool shown = false;
    int32_t currentPanelCoins = 0;
    int32_t shownPaneCoins = 0;
    bool countSoundOn = false;
    Platform::SubscriptionBag subscriptions;
    Platform::Signal<> continued;
    std::unique_ptr<View::Adm::AdmPane> adm;
};

}  // namespace View::Screen::LevelWin
