/*
 * Brings the level-win screen to a chosen moment so that it can be drawn. It sets up an app with a
 * sample player, fills in a won game by hand, opens the screen on it and then runs frames until
 * the count is under way or over. The order matters: the tables come before the level is looked
 * up, and the rewards before the player's coins, which are worked out from them.
 */
#include "dev/LevelWinSample.h"

#include <cstdio>
#include <memory>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "dev/OffscreenFrames.h"
#include "level/runtime/game/Game.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/ads/AdsService.h"
#include "services/ads/FakeAdsProvider.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/levelwin/LevelWinScreen.h"

namespace Dev {

int OpenLevelWinSample(Platform::GameObject& root, const std::string& state, OffscreenFrames& frames) {
    auto* screen = root.GetComponent<View::Screen::LevelWin::LevelWinScreen>();
    // A root without the screen also gives 2, but with no message.
    if (!screen) return 2;
    // An empty state passes and is treated as "counted".
    if (!state.empty() && state != "counted" && state != "counting") {
        std::fprintf(stderr, "hotel-dev: ui render: the level-win screen's states are counted, counting\n");
        return 2;
    }
    Model::GameData::DesignTables::Init();
    // Kept for the run: the screen reads them while it counts.
    static auto app = std::make_shared<Core::App>();
    // The proxy holds a plain pointer to the app. Being the later static, it is destroyed first
    // and so never outlives what it points to.
    static auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get());
    auto player = std::make_shared<Model::Players::Player>("sample");
    // Level 32 lies past both sample levels, 30 and 31, so the player has already moved on from
    // the level shown.
    player->progress.hotels.Get(1).level = 32;
    app->playerProxy->SetPlayer(player);
    app->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, app->playerProxy);
    app->flyHub = std::make_shared<Core::AppModule::FlyHub>();
    // The stand-in network's advert is on offer (the player is past level 15).
    app->adsService = std::make_shared<Core::AppModule::AdsService>(
        std::make_shared<Core::AppModule::AdsProviders::FakeAdsProvider>(nullptr, true), proxy, nullptr);

    const bool hard = bool(screen->difficultyTxt);  // only the hard template has the caption
    Model::Game::Game* game = Model::Game::Game::Create();
    game->levelNum = hard ? 31 : 30;
    game->levelMeta = Model::Level::LevelMetas::Get(1, game->levelNum);
    game->values.likes = 14;
    game->values.smiles = 6;
    auto& results = game->results;
    results.multiplier = hard ? 2 : 1;
    results.rewardForCoins = 146;
    // The rewards match the counts above: 14 likes at 2 coins make 28, and 6 smiles at 4 coins
    // make 24.
    results.rewardForLikes = 28;
    results.rewardForSmiles = 24;
    // Only a level that has the restriction pays for keeping it.
    results.rewardForNoBanish = game->levelMeta->noBanish() ? 25 : 0;
    results.baseRewardsEvaluated = true;
    player->items.SetAmount(Model::Players::PlayerItemId::coin1, 500 + results.BaseRewardCoins());

    auto shown = screen->InitAndShow(*app, *game);
    // The limit of 150 frames ends the wait even if showing never completes.
    for (int frame = 0; !shown.IsCompleted() && frame < 30 * 5; ++frame) frames.Run(1);
    if (state == "counting") {
        frames.Run(30);
        return 0;
    }
    // Runs until the count is over, for 600 frames at most, and the 15 frames after it let the
    // last movements settle.
    for (int frame = 0; screen->inBaseAnimation() && frame < 30 * 20; ++frame) frames.Run(1);
    frames.Run(15);
    return 0;
}

}  // namespace Dev
