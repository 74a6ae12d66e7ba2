/*
 * Fills popups with made-up data so that each can be drawn without a game being played. A map
 * leads from a popup's kind to its state names and to a function that calls the popup's own Init.
 * These functions share one sample app and player, created at first use, and take their levels
 * from hotel 1. The state arrives as text and only the special ones are compared, so an unknown or
 * empty state gives the usual look. Each function casts the popup to the class of its key, so the
 * caller must pass a popup of exactly that kind.
 */
#include "dev/LevelPopupSamples.h"

#include <memory>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMeta.h"
#include "data/tables/LevelMetas.h"
#include "level/runtime/game/GoalsStatus.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "progress/commands/CommandsModule.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/popups/level/BoosterInfoPopup.h"
#include "ui/popups/level/BuyBoosterPopup.h"
#include "ui/popups/level/LevelLosePopup.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/popups/level/NotEnoughCoinsPopup.h"
#include "ui/popups/level/SecondChancePopup.h"
#include "ui/popups/level/StartLevelPopup.h"

namespace Dev {
namespace {

using Model::Players::PlayerItemId;
using namespace View::Popups;

// The lambda runs once, at the first call, and later calls return the same app. The app is never
// deleted, so references that popups keep to it stay valid until the program ends. Whatever one
// popup changes in the player is still there for the next.
Core::App& SampleApp() {
    static Core::App* app = [] {
        Model::GameData::DesignTables::Init();
        auto* made = new Core::App();
        auto player = std::make_shared<Model::Players::Player>("sample");
        auto& hotel = player->progress.hotels.GetCurrentPlayerHotel();
        hotel.level = 30;
        hotel.currentLevelAttempt = 1;
        player->items.SetAmount(PlayerItemId::gem, 35);
        player->items.SetAmount(PlayerItemId::coin1, 860);
        // One booster is in stock and the other at zero, so a popup that reads both amounts meets
        // both cases at once.
        player->items.SetAmount(PlayerItemId::speedBooster, 2);
        player->items.SetAmount(PlayerItemId::timeBooster, 0);
        player->items.SetAmount(PlayerItemId::speedBoosterToken, 7);
        player->items.SetAmount(PlayerItemId::timeBoosterToken, 3);
        made->playerProxy->SetPlayer(player);
        made->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(
            std::make_shared<Core::AppLifetime::AppProxyImpl>(made), made->playerProxy);
        return made;
    }();
    return *app;
}

// The first level of hotel 1 from `from` on that is hard (or not).
std::shared_ptr<const Model::Level::LevelMeta> SampleLevel(bool hard, int32_t from = 12) {
    // Looks at 200 levels at most, 12 to 211 by default, and passes over numbers that have no
    // level.
    for (int32_t n = from; n < from + 200; ++n)
        if (auto meta = Model::Level::LevelMetas::Get(1, n); meta && meta->hard() == hard) return meta;
    // With no match the starting level is returned whatever its difficulty, so a caller may get a
    // level that is not of the kind it asked for.
    return Model::Level::LevelMetas::Get(1, from);
}

// A finished game with some progress on its goal. The flag chooses whether the no-trash
// restriction was broken as well.
Model::Game::GameGoalsStatus LostStatus(bool trashFailed) {
    Model::Game::GameGoalsStatus status;
    status.gameOver = true;
    status.goalProgress = 14;
    status.noTrashRestrictionFailed = trashFailed;
    return status;
}

// A hard template takes no notice of freeLife: it gets a hard level, so that the level agrees with
// the template being drawn.
void StartLevel(Core::UI::Pref::WrappedPopup& p, const std::string& state, bool hard) {
    // freeLife: the first level, which costs no life.
    auto meta = state == "freeLife" && !hard ? Model::Level::LevelMetas::Get(1, 1) : SampleLevel(hard);
    // afterLose shows up twice, as the cause and as the last flag, and the two have to agree.
    static_cast<StartLevelPopup&>(p).Init(SampleApp(), meta, meta->num(),
                                          state == "afterLose" ? StartLevelCause::retryAfterLose : StartLevelCause::playButton,
                                          state == "afterLose");
}

void LevelLose(Core::UI::Pref::WrappedPopup& p, bool hard) {
    static_cast<LevelLosePopup&>(p).Init(SampleApp(), {SampleLevel(hard), LostStatus(false), 0, false});
}

}  // namespace

const std::map<std::string, LevelPopupSample>& LevelPopupSamples() {
    // Built at the first call and kept, so the returned reference stays valid. An empty list of
    // states means that the popup has a single look and its function ignores the state.
    static const std::map<std::string, LevelPopupSample> samples = {
        // The hard template carries the difficulty band; its root is the same kind.
        {"StartLevelPopup",
         {{"normal", "afterLose", "freeLife"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              // The template that was loaded decides the difficulty: finding its caption is how
              // the function learns that a hard level is needed.
              StartLevel(p, state, static_cast<StartLevelPopup&>(p).difficultyTxt.Get() != nullptr);
          }}},
        {"BoosterInfoPopup",
         {{}, [](Core::UI::Pref::WrappedPopup& p, const std::string&) { static_cast<BoosterInfoPopup&>(p).Init(SampleApp()); }}},
        {"BuyBoosterPopup",
         {{"timeBooster", "confetti"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              static_cast<BuyBoosterPopup&>(p).Init(
                  SampleApp(), state == "confetti" ? PlayerItemId::confetti : PlayerItemId::timeBooster, "StartLevelPopup");
          }}},
        // giveUp: the first tap on close once it has shown.
        {"SecondChancePopup",
         {{"goal", "restriction", "giveUp"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              auto& popup = static_cast<SecondChancePopup&>(p);
              // "restriction" fails through the trash flag. "goal" and "giveUp" share the plain
              // lost status and differ only in the last argument, 2 against 1.
              popup.Init(SampleApp(), LostStatus(state == "restriction"), SampleLevel(false), state == "giveUp" ? 1 : 2);
              // The tap has to wait until the popup has shown, so it is hung on that event and
              // runs once. The lambda refers to the popup itself, which must therefore live until
              // then.
              if (state == "giveUp")
                  Core::UI::SubscribeOnce(popup.onShown, [&popup] {
                      popup.OnCloseBtn();
                      // The animation is moved on by hand, four steps of 0.25 making 1 second, so
                      // that it has played in without waiting for frames. A template without the
                      // animator skips this.
                      if (auto* zidudi = popup.zidudiAnimator.Get())
                          for (int step = 0; step < 4; ++step) zidudi->Advance(0.25f);  // Zidudi in
                  });
          }}},
        {"LevelLosePopup",
         {{}, [](Core::UI::Pref::WrappedPopup& p, const std::string&) {
              LevelLose(p, static_cast<LevelLosePopup&>(p).difficultyTxt.Get() != nullptr);
          }}},
        {"NoLivesPopup",
         {{}, [](Core::UI::Pref::WrappedPopup& p, const std::string&) { static_cast<NoLivesPopup&>(p).Init(SampleApp()); }}},
        {"NotEnoughCoinsPopup",
         {{}, [](Core::UI::Pref::WrappedPopup& p, const std::string&) {
              // 1000 is more than the 860 of coin1 that the sample player holds, which leaves 140
              // missing.
              static_cast<NotEnoughCoinsPopup&>(p).Init(SampleApp(), 1000, 0);
          }}},
    };
    return samples;
}

}  // namespace Dev
