// What the application record reaches through its scope: registrations resolved by
// type, fields given to an object made outside it, the player's own avatar cache, and
// the holders the app scope fills.
#include <gtest/gtest.h>

#include <memory>

#include "common/App.h"
#include "common/PopupOpener.h"
#include "events/HappeningModule.h"
#include "platform/container/ContainerError.h"
#include "platform/container/LifetimeScope.h"
#include "progress/purchasing/PayControllerImpl.h"
#include "services/abtest/AbTestModule.h"
#include "services/analytics/StatsModule.h"
#include "services/notifications/NotificationModule.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "services/support/HelpshiftModule.h"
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
    // Every module of the record is a registration: resolved by its type, it is the record's own.
    using namespace Core::AppModule;
    EXPECT_EQ(app->Resolve<AbTest::AbTestModule>(), app->abTest);
    EXPECT_EQ(app->Resolve<Core::Managers::Analytics::StatsModule>(), app->stats);
    EXPECT_EQ(app->Resolve<Notifications::NotificationModule>(), app->notifications);
    EXPECT_EQ(app->Resolve<Helpshift::HelpshiftModule>(), app->helpshiftModule);
    EXPECT_EQ(app->Resolve<PlayerInfos::PlayerInfoManager>(), app->playerInfoManager);
    EXPECT_EQ(app->Resolve<Happenings::HappeningModule>(), app->happeningModule);
    EXPECT_EQ(app->Resolve<Purchasing::PayController>(), app->payController);
    EXPECT_EQ(std::dynamic_pointer_cast<Purchasing::PayControllerForService>(app->payController),
              app->Resolve<Purchasing::PayControllerForService>());
    // The A/B test is made switched off: nobody takes part, the loaded player's stored
    // cohort is still read.
    ASSERT_NE(app->abTest, nullptr);
    EXPECT_FALSE(app->abTest->isModuleEnabled());
    EXPECT_FALSE(app->abTest->isParticipant());
    EXPECT_EQ(app->abTest->cohortAB(), "N/A");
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
