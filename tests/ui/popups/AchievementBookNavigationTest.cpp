// The inspect button's routes played on a main controller and a popup opener: the
// wait for the queue to empty, the hotel switch for an inspection, then the upgrades
// popup with the achievement's upgrade selected or the start-level popup.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "common/AppSignals.h"
#include "common/MainProxy.h"
#include "common/PopupOpener.h"
#include "foundation/core/EnumNames.h"
#include "platform/async/CompletionSource.h"
#include "progress/commands/main/CommandsAchievementChanges.h"
#include "services/achievements/AchievementInspector.h"
#include "services/achievements/AchievementsModule.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/achievements/AchievementBookNavigation.h"
#include "ui/popups/upgrades/UpgradePopup.h"
#include "ui/screens/IdleMain.h"

namespace {

using Core::AppModule::AchievementModule::AchievementInspector;
using Model::AchievementsModel::AchievementId;
using Model::GameData::UpgradeId;
using View::Popups::UpgradePopup;

// Records the switches and the start-level popups; a switch ends when the test says.
class InspectMain final : public View::Screen::IdleMain {
public:
    explicit InspectMain(Core::App& app) : application(app) {}
    Core::App& app() const override { return application; }
    // The override is const but hands out a mutable manager, hence the cast. It is valid because
    // the test creates its InspectMain as a non-const object.
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    Platform::Task<void> SwitchHotel(int32_t hotelId, Core::SwitchHotelContext context) override {
        steps.push_back("switch " + std::to_string(hotelId) + " " + std::to_string(static_cast<int32_t>(context)));
        // A source completes once, so each switch gets a fresh one. The step is noted before the
        // task is returned and shows up while the switch is still pending.
        switching = Platform::CompletionSource<void>();
        return switching.task();
    }
    // The suffixes expose the optional arguments. The expected step has none, so a route passing a
    // cancel callback or openAfterLose would fail the comparison.
    void ShowStartLevelPopup(View::Popups::StartLevelCause cause, std::function<void()> onCancel,
                             bool openAfterLose) override {
        steps.push_back("start level " + std::to_string(static_cast<int32_t>(cause)) + (onCancel ? " cancel" : "") +
                        (openAfterLose ? " after loss" : ""));
    }

    Core::App& application;
    Core::UI::UITaskManagerImpl queue;
    Platform::CompletionSource<void> switching;
    std::vector<std::string> steps;
};

// Opens the shop of hotel 1 on the main queue.
class ShopOpener final : public Core::AppModule::PopupOpener {
public:
    ShopOpener(Core::App& app, InspectMain& main) : app(app), main(main) {}
    // The popup opens with the same data for each achievement. esSandwichMaker is not among the
    // arguments, so that selection has to come from elsewhere than this call.
    Task OpenUpgradePopup() override {
        View::Popups::UpgradePopupHooks hooks;
        hooks.activateDelivered = [] {};
        hooks.skipAutoReadyPopup = [](UpgradeId) {};
        hooks.createBankPopup = [](const std::string&) { return Core::UI::UITaskPtr{}; };
        UpgradePopup& popup = UpgradePopup::Create();
        popup.Init(app, {1, UpgradeId::esCleaner, UpgradeId::esReception, {UpgradeId::esRoom}}, std::move(hooks));
        // Kept so that the test can read the selection and TearDown can close a popup left open.
        shop = &popup;
        main.steps.push_back("upgrades");
        return main.queue.Enqueue(popup.task());
    }
    // The remaining openers do nothing and leave no step, so a route that ends in one of them
    // lacks its last expected step.
    Task CreateUpgradePopup() override { return nullptr; }
    Task OpenMyHotelsScreen(bool) override { return nullptr; }
    Task OpenAchievementBookPopup() override { return nullptr; }
    Task OpenRateUsPopup() override { return nullptr; }
    Task OpenWardrobeScreen(std::optional<World::Hotel::Skins::SkinCharName>) override { return nullptr; }
    bool MaybeBankPopup(const std::string&, const std::function<void(Task)>&, bool) override { return false; }

    Core::App& app;
    InspectMain& main;
    Platform::Ref<UpgradePopup> shop;
};

class AchievementNavigationTest : public LevelPopupsTest {
protected:
    // The base fixture comes first, as the rest builds on its app. The main proxy exists before
    // SetMain, and the inspector comes last, when main and opener are in place.
    void SetUp() override {
        LevelPopupsTest::SetUp();
        SetLevel(30);
        proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
        app.achievementModule = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(
            proxy, std::make_shared<Core::Commands::Main::CommandsAchievementChanges>(app.commands));
        app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        main = std::make_unique<InspectMain>(app);
        app.mainProxy->SetMain(main.get());
        opener = std::make_shared<ShopOpener>(app, *main);
        app.popupOpener = opener;
        inspector = std::make_shared<AchievementInspector>(
            proxy, std::make_shared<View::Popups::AchievementBook::AchievementBookNavigation>(proxy));
    }
    void TearDown() override {
        // A failed assertion can end the test with the shop still open. It is closed and given a
        // few frames while main and its queue still exist.
        if (auto* shop = opener->shop.Get()) shop->CloseRaw();
        pump.Frames(5);
        // The proxy was given a raw pointer, so it is cleared before the fixture destroys main.
        app.mainProxy->SetMain(nullptr);
        LevelPopupsTest::TearDown();
    }

    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy;
    std::unique_ptr<InspectMain> main;
    std::shared_ptr<ShopOpener> opener;
    std::shared_ptr<AchievementInspector> inspector;
};

TEST_F(AchievementNavigationTest, TheRouteWaitsForTheQueueSwitchesHotelThenOpensItsPopup) {
    struct Case {
        AchievementId id;
        std::vector<std::string> steps;
        std::optional<UpgradeId> selected;  // none: the start-level popup
    };
    // Both numbers are taken from the enums, so the expected strings match what InspectMain writes
    // even if the enum values change.
    const std::string inspect = std::to_string(static_cast<int32_t>(Core::SwitchHotelContext::achievementInspect));
    const std::string cause = std::to_string(static_cast<int32_t>(View::Popups::StartLevelCause::achievements));
    const Case cases[] = {
        {AchievementId::myOwnChefEs, {"switch 1 " + inspect, "upgrades"}, UpgradeId::esSandwichMaker},
        {AchievementId::inComfortEs, {"switch 1 " + inspect, "upgrades"}, UpgradeId::esRoom},
        {AchievementId::warmWelcome, {"switch 1 " + inspect, "start level " + cause}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::Utils::EnumToString(c.id));
        main->steps.clear();
        // Something shows (the book closing): nothing moves until it has finished.
        Core::UI::SimpleUITask::Done finishShowing;
        // The queue is idle, so this task starts inside Enqueue and finishShowing is set when the
        // call returns. The task then occupies the queue until the test calls it.
        main->queue.Enqueue(Core::UI::SimpleUITask::FromWork([&finishShowing](auto done) { finishShowing = done; }));
        ASSERT_TRUE(finishShowing);
        inspector->Inspect(c.id);
        pump.Frames(3);
        EXPECT_TRUE(main->steps.empty());
        finishShowing();
        pump.Frames(3);
        // Only the switch may have happened so far. For warmWelcome the start-level step has to
        // wait until the switch's task completes.
        ASSERT_EQ(main->steps, std::vector<std::string>{c.steps.front()});
        main->switching.TrySetResult();
        pump.Frames(3);
        EXPECT_EQ(main->steps, c.steps);
        if (c.selected) {
            ASSERT_TRUE(opener->shop);
            EXPECT_EQ(opener->shop->activeUpgrade(), *c.selected);
            // The shop sits on the main queue as a task, so it must close completely before the
            // next case. The start-level route only notes a step and leaves nothing to close.
            opener->shop->HideAndClose();
            pump.Frames(60);
        }
        // The next case relies on an empty queue, as its blocking task would otherwise not start
        // at once.
        ASSERT_EQ(main->queue.GetActive(), nullptr);
    }
}

}  // namespace
