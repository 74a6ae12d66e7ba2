// What the application record reaches through its scope: registrations resolved by
// type, fields given to an object made outside it, the player's own avatar cache, and
// the holders the app scope fills.
#include <gtest/gtest.h>

#include <memory>

#include "common/App.h"
#include "common/PopupOpener.h"
#include "platform/container/ContainerError.h"
#include "platform/container/LifetimeScope.h"
#include "services/playerinfo/AvatarCaches.h"
#include "shell/AppLifetimeScope.h"
#include "shell/PopupOpenerImpl.h"
#include "shell/TaskSupport.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/fly/FlyHub.h"

namespace {

// An object made outside the container that asks for one of its registrations.
struct AdminTab {
    std::shared_ptr<Core::UI::UITaskManager> tasks;
    void Inject(Platform::LifetimeScope& scope) { tasks = scope.Resolve<Core::UI::UITaskManager>(); }
};

TEST(AppScopeHoldersTest, TheRecordResolvesInjectsAndHoldsTheScopesSingleInstances) {
    auto root = Platform::LifetimeScope::CreateRoot();
    auto scope = root->CreateChild(&Core::AppLifetime::AppLifetimeScope::Install);
    auto app = scope->Resolve<Core::App>();

    EXPECT_EQ(app->Resolve<Core::UI::UITaskManager>(), scope->Resolve<Core::UI::UITaskManager>());
    AdminTab tab;
    app->Inject(tab);
    EXPECT_EQ(tab.tasks, scope->Resolve<Core::UI::UITaskManager>());
    EXPECT_EQ(app->popupOpener, scope->Resolve<Core::AppModule::PopupOpener>());
    EXPECT_EQ(app->flyHub, scope->Resolve<Core::AppModule::FlyHub>());
    EXPECT_NE(scope->Resolve<Core::AppModule::TaskSupport>(), nullptr);
    // The game's opener makes every kind, and plays the tiers bought in the upgrades popup.
    auto& makers = dynamic_cast<Core::AppModule::PopupOpenerImpl&>(*app->popupOpener).makers();
    EXPECT_TRUE(makers.upgradePopup && makers.myHotelsScreen && makers.achievementBookPopup && makers.rateUsPopup &&
                makers.wardrobeScreen && makers.bankPopup && makers.applyUpgradesVisualTier);
    ASSERT_NE(app->avatarCaches, nullptr);
    EXPECT_EQ(app->selfAvatarCache(), app->avatarCaches->self.get());

    // A record without a scope (tools) says so instead of resolving nothing.
    Core::App bare;
    EXPECT_EQ(bare.selfAvatarCache(), nullptr);
    EXPECT_THROW(bare.Resolve<Core::UI::UITaskManager>(), Platform::ContainerError);
    scope->Dispose();
    root->Dispose();
}

}  // namespace
