// The pieces of the start-up that need no server: the loading screen's percentage
// and the app scope's lifetimes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/MainProxy.h"
#include "platform/container/LifetimeScope.h"
#include "progress/commands/CommandsModule.h"
#include "shell/AppLifetimeScope.h"
#include "shell/AppLoader.h"
#include "shell/LoadingScreen.h"
#include "shell/PlayerLoader.h"
#include "shell/PlayerReady.h"

namespace {

using Core::AppLifetime::LoadingScreen;

TEST(LoadingScreenTest, ThePercentageFollowsTheSceneToEightyRoundedHalfToEvenPlusTenForEachFlag) {
    struct Case {
        std::optional<float> scene;
        bool player, happenings;
        int percent;
    } cases[] = {
        {std::nullopt, false, false, 80},  // no scene loading counts as loaded
        {std::nullopt, true, true, 100},
        {0.0f, false, false, 0},
        {0.5f / 80, false, false, 0},   // 0.5 → 0
        {1.5f / 80, false, false, 2},   // 1.5 → 2
        {2.5f / 80, false, false, 2},   // 2.5 → 2
        {40.5f / 80, true, false, 50},  // 40.5 → 40, + 10
        {0.5f, true, true, 60},
        {1.0f, true, false, 90},
        {1.5f, true, true, 100},  // clamped
    };
    // The failure message prints the scene in points, with -1 for no scene.
    for (const Case& c : cases)
        EXPECT_EQ(LoadingScreen::GetLoadingPercent(c.scene, c.player, c.happenings), c.percent)
            << (c.scene ? *c.scene * 80 : -1) << " " << c.player << " " << c.happenings;
}

// LoadingScreen is driven through static calls, so its state outlives this test.
TEST(LoadingScreenTest, WithTheLabelHiddenItReadsZeroAndAHiddenScreenTakesNoLabel) {
    LoadingScreen::SetSceneProgress([] { return std::optional<float>(0.5f); });
    LoadingScreen::Show(nullptr);
    EXPECT_EQ(LoadingScreen::Refresh().percent, 0);
    LoadingScreen::SetLoadingLabelVisible(true);
    // Half a scene is 0.5 * 80 = 40, with nothing added for the flags.
    EXPECT_EQ(LoadingScreen::Refresh().percent, 40);
    LoadingScreen::Hide();
    // Asking for the label after Hide must leave no trace, or a hidden screen would report a
    // visible label.
    LoadingScreen::SetLoadingLabelVisible(true);
    const LoadingScreen::State hidden = LoadingScreen::Refresh();
    EXPECT_FALSE(hidden.shown);
    EXPECT_FALSE(hidden.labelVisible);
    // Clears the static progress source, so that later tests do not read this test's half-loaded
    // scene.
    LoadingScreen::SetSceneProgress(nullptr);
}

TEST(AppLifetimeScopeTest, ThePlayerStepsAreNewOnEveryResolutionAndEverythingElseIsOnePerScope) {
    auto root = Platform::LifetimeScope::CreateRoot();
    auto scope = root->CreateChild(&Core::AppLifetime::AppLifetimeScope::Install);
    EXPECT_NE(scope->Resolve<Core::AppLifetime::PlayerLoader>(), scope->Resolve<Core::AppLifetime::PlayerLoader>());
    EXPECT_NE(scope->Resolve<Core::AppLifetime::PlayerReady>(), scope->Resolve<Core::AppLifetime::PlayerReady>());

    const auto app = scope->Resolve<Core::App>();
    EXPECT_EQ(app, scope->Resolve<Core::App>());
    // The app's own members must be the instances the scope resolves; otherwise code going through
    // the app and code asking the scope would work on different state.
    EXPECT_EQ(app->commands, scope->Resolve<Core::Commands::CommandsModule>());
    EXPECT_EQ(app->playerProxy, scope->Resolve<Core::AppLifetime::PlayerProxy>());
    EXPECT_EQ(app->mainProxy, scope->Resolve<Core::AppLifetime::MainProxy>());
    EXPECT_EQ(scope->Resolve<Core::AppModule::AppSignals>(), scope->Resolve<Core::AppModule::AppSignals>());

    // Another app scope has its own modules.
    auto other = root->CreateChild(&Core::AppLifetime::AppLifetimeScope::Install);
    EXPECT_NE(other->Resolve<Core::App>(), app);
    // Both child scopes are disposed before the root that created them.
    scope->Dispose();
    other->Dispose();
    root->Dispose();
}

}  // namespace
