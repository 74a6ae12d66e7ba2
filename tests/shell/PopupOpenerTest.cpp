// The popup opener: which kinds it queues and which it hands back, the bank's gate on
// store payments, the click reported before the achievement book, the visual upgrades
// in the upgrades popup's chain, and a kind the game has no maker for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "foundation/core/platform/Platform.h"
#include "platform/async/CompletionSource.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "shell/PopupOpenerImpl.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskManager.h"

namespace {

using Core::AppModule::PopupOpener;
using Core::AppModule::PopupOpenerImpl;
using Core::Managers::Analytics::ButtonId;

// Keeps the ids of reported clicks in the order they arrive and drops everything else, rewards
// included. Tests read the list through the fixture's stats pointer, which is the same object the
// app record holds.
class ClickStats final : public Core::Managers::Analytics::StatsModule {
public:
    std::vector<ButtonId> clicks;
    void OnReward(const std::vector<Model::Rewards::Reward>&, Core::Commands::Main::RewardType, std::optional<int32_t>,
                  const std::optional<std::string>&) override {}
    void OnClick(ButtonId buttonId, const std::optional<Core::Managers::Analytics::ClickContext>&, int32_t) override {
        clicks.push_back(buttonId);
    }
};

// A popup stand-in: a task that stays open until told.
struct Made {
    std::string kind;
    std::shared_ptr<Core::UI::SimpleUITask> task;
    // Ends the task when called. It is empty until the task's work has run and handed its callback
    // over, so check it first for a popup that may never have been started.
    Core::UI::SimpleUITask::Done close;
};

class PopupOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.stats = stats;
        proxy->SetApp(&app);
        // applyUpgradesVisualTier is left unset here; the one test that needs a pending visual
        // step sets it later through opener->makers().
        PopupOpenerImpl::Makers makers;
        makers.upgradePopup = [this](Core::App&) { return Make("upgrades"); };
        makers.myHotelsScreen = [this](Core::App&, bool isTutorial) {
            return Make(isTutorial ? "my hotels (tutorial)" : "my hotels");
        };
        makers.achievementBookPopup = [this](Core::App&) { return Make("achievement book"); };
        makers.rateUsPopup = [this](Core::App&) { return Make("rate us"); };
        makers.wardrobeScreen = [this](Core::App&, std::optional<World::Hotel::Skins::SkinCharName> tab) {
            // An empty optional is never equal to a value, so std::nullopt gives plain "wardrobe",
            // and only the Zidudi case shows that the tab reached the maker.
            return Make(tab == World::Hotel::Skins::SkinCharName::Zidudi ? "wardrobe Zidudi" : "wardrobe");
        };
        makers.bankPopup = [this](Core::App&, const std::string& context, bool golden) {
            // Both arguments end up in the kind: context "NoLivesPopup" with golden true gives
            // "bank NoLivesPopup golden", so one string comparison checks them together.
            return Make("bank " + context + (golden ? " golden" : ""));
        };
        opener = std::make_unique<PopupOpenerImpl>(queue, proxy, std::move(makers));
    }
    // The flag outlives the fixture. Without this, a test that stops while it is off would leave
    // payments off for the tests that run after it.
    void TearDown() override { Core::Managers::Platform::hasPayments = true; }

    PopupOpener::Task Make(std::string kind) {
        // The work captures an index and not a reference, because a later push_back can move the
        // elements of the vector. The entry is pushed before its task is built, so the slot is
        // there whenever the work runs.
        auto index = made.size();
        made.push_back({std::move(kind), nullptr, nullptr});
        made[index].task = Core::UI::SimpleUITask::FromWork([this, index](Core::UI::SimpleUITask::Done done) {
            made[index].close = std::move(done);
        });
        return made[index].task;
    }

    Core::App app;
    std::shared_ptr<ClickStats> stats = std::make_shared<ClickStats>();
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>();
    std::shared_ptr<Core::UI::UITaskManagerImpl> queue = std::make_shared<Core::UI::UITaskManagerImpl>();
    std::unique_ptr<PopupOpenerImpl> opener;
    std::vector<Made> made;
};

TEST_F(PopupOpenerTest, EachKindIsMadeWithItsArgumentsAndQueuedExceptTheOnesHandedBack) {
    struct Case {
        const char* kind;
        std::function<PopupOpener::Task(PopupOpener&)> open;
        bool queued;
    };
    const std::vector<Case> cases{
        {"upgrades", [](PopupOpener& o) { return o.OpenUpgradePopup(); }, true},
        {"upgrades", [](PopupOpener& o) { return o.CreateUpgradePopup(); }, false},
        {"my hotels (tutorial)", [](PopupOpener& o) { return o.OpenMyHotelsScreen(true); }, true},
        {"my hotels", [](PopupOpener& o) { return o.OpenMyHotelsScreen(false); }, true},
        {"achievement book", [](PopupOpener& o) { return o.OpenAchievementBookPopup(); }, true},
        {"rate us", [](PopupOpener& o) { return o.OpenRateUsPopup(); }, true},
        {"wardrobe Zidudi",
         [](PopupOpener& o) { return o.OpenWardrobeScreen(World::Hotel::Skins::SkinCharName::Zidudi); }, true},
        {"wardrobe", [](PopupOpener& o) { return o.OpenWardrobeScreen(std::nullopt); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Makes this case's popup made[0]. The work of a task looks up its slot by index, so the
        // list may be cleared only when the tasks of the case before have been closed or were
        // never started.
        made.clear();
        PopupOpener::Task task = c.open(*opener);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].kind, c.kind);
        EXPECT_EQ(task, made[0].task);
        // The queue is empty before each case, so a queued popup becomes the active task at once,
        // while one that is only handed back leaves the active task null.
        EXPECT_EQ(queue->GetActive() == task, c.queued);
        if (made[0].close) made[0].close();
        // Whatever follows in the chain (the visual upgrades) ends at once here.
        EXPECT_EQ(queue->GetActive(), nullptr);
    }
    // Checked after all the cases: one click in total shows that the achievement book reports its
    // button once and that the other kinds report none.
    EXPECT_EQ(stats->clicks, std::vector<ButtonId>{ButtonId::achievementsUserOpen});
}

TEST_F(PopupOpenerTest, TheBankOpensOnlyWhereTheStoreTakesPaymentsAndIsHandedToTheCaller) {
    for (bool payments : {false, true}) {
        SCOPED_TRACE(payments);
        made.clear();
        Core::Managers::Platform::hasPayments = payments;
        std::vector<PopupOpener::Task> handed;
        // The return value, the number of popups made and the number handed over must agree. With
        // payments off nothing may even be built, so the gate has to come before the maker.
        const bool opened =
            opener->MaybeBankPopup("NoLivesPopup", [&](PopupOpener::Task bank) { handed.push_back(bank); }, true);
        EXPECT_EQ(opened, payments);
        EXPECT_EQ(made.size(), payments ? 1u : 0u);
        EXPECT_EQ(handed.size(), payments ? 1u : 0u);
        if (payments) {
            EXPECT_EQ(made[0].kind, "bank NoLivesPopup golden");
        }
        EXPECT_EQ(queue->GetActive(), nullptr);  // the caller shows it as it wants
    }
}

TEST_F(PopupOpenerTest, TheVisualUpgradesFollowTheUpgradesPopupInItsChainBehindWhatRunsAlready) {
    Platform::CompletionSource<void> applying;
    int applies = 0;
    // The maker is replaced after the opener was built, so it must be looked up when the popup's
    // chain reaches it. The task it returns stays pending until applying is completed, which lets
    // the test look at the chain halfway.
    opener->makers().applyUpgradesVisualTier = [&]() -> Platform::Task<void> {
        ++applies;
        return applying.task();
    };
    // Made first and so made[0]; the upgrades popup becomes made[1].
    auto before = Make("before");
    queue->Enqueue(before);
    auto upgrades = opener->OpenUpgradePopup();
    int chainEnds = 0;
    auto ends = upgrades->onEndQueue().Subscribe([&] { ++chainEnds; });
    EXPECT_EQ(queue->GetActive(), before);  // queued behind the running task
    made[0].close();
    EXPECT_EQ(queue->GetActive(), upgrades);
    EXPECT_EQ(applies, 0);
    made[1].close();
    EXPECT_EQ(applies, 1);  // the popup has closed: its tiers are shown in the same chain
    EXPECT_EQ(chainEnds, 0);
    // The pending visual step still holds the queue although the popup is closed, so nothing else
    // can get in between.
    EXPECT_NE(queue->GetActive(), nullptr);
    // No frames are pumped here: completing the source must end the chain within this very call.
    applying.TrySetResult();
    EXPECT_EQ(chainEnds, 1);
    EXPECT_EQ(queue->GetActive(), nullptr);
}

TEST_F(PopupOpenerTest, AKindWithoutAMakerFailsNamingItAndQueuesNothing) {
    // Every maker is empty, so asking for a kind must throw before anything reaches the queue. The
    // queue is the fixture's own, which lets the last check see whether something was added.
    PopupOpenerImpl bare(queue, proxy, {});
    try {
        bare.OpenMyHotelsScreen(false);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("PopupOpener: the game has no my hotels screen"), std::string::npos);
    }
    EXPECT_EQ(queue->GetActive(), nullptr);
    // The default makers build the rate-us popup the game has.
    EXPECT_TRUE(PopupOpenerImpl::DefaultMakers().rateUsPopup);
}

}  // namespace
