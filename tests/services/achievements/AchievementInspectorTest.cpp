// Where the inspect button of the book sends the player, and in what order.

#include <optional>
#include <stdexcept>

#include "platform/async/CompletionSource.h"
#include "platform/async/UnobservedErrors.h"
#include "platform/time/FrameLoop.h"
#include "services/achievements/AchievementInspector.h"
#include "services/achievements/AchievementNavigation.h"
#include "services/achievements/AchievementsFixture.h"

namespace AchievementsTest {
namespace {

using Core::AppModule::AchievementModule::AchievementInspector;
using Model::Director::Upgrades::UpgradeId;
using Route = AchievementInspector::Route;
using Kind = Route::Kind;

// Every step as a line; the UI queue is busy while `busy`, and a hotel switch ends
// when the test completes it.
class RecordingNavigation final : public Core::AppModule::AchievementModule::AchievementNavigation {
public:
    bool HasActiveUiTask() const override { return busy; }
    Platform::Task<void> SwitchHotelForInspect(int32_t hotelId) override {
        steps.push_back("switch " + std::to_string(hotelId));
        // A fresh source for each switch keeps one inspection from finishing on the completion of
        // an earlier one. The test completes `switching` after the step is recorded.
        switching = Platform::CompletionSource<void>();
        return switching.task();
    }
    void OpenUpgradesPopup(std::optional<UpgradeId> selected) override {
        // A popup opened with no upgrade selected is recorded as "-", so "upgrades -" can be told
        // from "upgrades llRoomRed".
        steps.push_back("upgrades " + (selected ? Core::Utils::EnumToString(*selected) : std::string("-")));
    }
    void ShowStartLevelPopupForAchievements() override { steps.push_back("start level"); }

    bool busy = false;
    Platform::CompletionSource<void> switching;
    std::vector<std::string> steps;
};

class Inspector : public AchievementsTestBase {
protected:
    void SetUp() override {
        AchievementsTestBase::SetUp();
        // `module` is made by the base SetUp, so the inspector can be handed over only after it.
        module->SetInspector(inspector);
    }
    void TearDown() override {
        // The frame loop is reached through static calls and so is shared between tests. It is
        // reset while the module and the inspector still exist.
        Platform::FrameLoop::Reset();
        AchievementsTestBase::TearDown();
    }
    std::shared_ptr<RecordingNavigation> navigation = std::make_shared<RecordingNavigation>();
    // Members are initialised in the order they are declared: `navigation` has to stay above this
    // line, and `appProxy` comes ready from the base.
    std::shared_ptr<AchievementInspector> inspector = std::make_shared<AchievementInspector>(appProxy, navigation);
};

TEST_F(Inspector, ChoosesTheHotelAndThePopupByTheAchievement) {
    // Opens hotels 1 to 5 and then goes back to 2, so a route to hotel 5 is possible while the
    // player stands in hotel 2.
    EnterHotel(5);
    EnterHotel(2);
    // Red at 2, green and yellow at 1: the lowest level is shared by two rooms, which lets the
    // spanishComfortLL case check the tie as well.
    SetDotLevel(2, UpgradeId::llRoomRed, 2);
    SetDotLevel(2, UpgradeId::llRoomGreen, 1);
    SetDotLevel(2, UpgradeId::llRoomYellow, 1);
    struct Case {
        AchievementId id;
        Route route;
    };
    const std::vector<Case> cases = {
        {AchievementId::fiveStarsRI, {Kind::startLevel, 5, {}}},         // a hotel-5 stage, from hotel 2
        {AchievementId::warmWelcome, {Kind::startLevel, 2, {}}},         // counts anywhere: stays
        {AchievementId::spanishComfortLL, {Kind::upgrades, 2, UpgradeId::llRoomGreen}},  // lowest room, first on a tie
        {AchievementId::donBeachcomberRI, {Kind::upgrades, 5, UpgradeId::riRoomBlue}},
        {AchievementId::paellaFactoryLL, {Kind::upgrades, 2, UpgradeId::llKitchen}},
        {AchievementId::upTheAvenueEs, {Kind::upgrades, 1, {}}},          // above the hotel: clamped down
        {AchievementId::costOfSuccess, {Kind::upgrades, 2, {}}},
        {AchievementId::jeweler, {Kind::upgrades, 2, {}}},
        {AchievementId::everyday, {Kind::startLevel, 2, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::Utils::EnumToString(c.id));
        EXPECT_EQ(inspector->ChooseRoute(c.id), c.route);
    }
}

TEST_F(Inspector, WaitsForTheQueueThenSwitchesHotelThenOpensThePopup) {
    EnterHotel(2);
    navigation->busy = true;
    // The call returns while the inspection waits for the queue. A whole frame may pass and still
    // no step is taken.
    module->InspectAchievement(AchievementId::spanishComfortLL);
    Platform::FrameLoop::RunFrame(0.016f);
    EXPECT_TRUE(navigation->steps.empty());  // the book is still closing

    navigation->busy = false;
    Platform::FrameLoop::RunFrame(0.016f);
    EXPECT_EQ(navigation->steps, (std::vector<std::string>{"switch 2"}));  // also the hotel the player is in
    // Completing the switch runs the rest of the inspection inside this call, so the popup step is
    // there without another frame.
    navigation->switching.TrySetResult();
    EXPECT_EQ(navigation->steps, (std::vector<std::string>{"switch 2", "upgrades llRoomRed"}));

    navigation->steps.clear();
    // The queue is idle now, so the switch is requested within the call itself. The next line
    // relies on that: it has to complete the source made for this switch, not the one used up
    // above.
    module->InspectAchievement(AchievementId::warmWelcome);
    navigation->switching.TrySetResult();
    EXPECT_EQ(navigation->steps, (std::vector<std::string>{"switch 2", "start level"}));
}

TEST_F(Inspector, AFailedHotelLoadEndsTheInspectionWhereItFailed) {
    std::vector<std::string> reported;
    // The reporter receives an exception pointer, and rethrowing it is the way to read its text.
    // It is installed before the inspection starts, so the failure arrives here and not at the
    // default reporter.
    Platform::SetUnobservedErrorReporter([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& error) {
            reported.push_back(error.what());
        }
    });
    module->InspectAchievement(AchievementId::warmWelcome);
    navigation->switching.TrySetException(std::make_exception_ptr(std::runtime_error("hotel scene missing")));
    // The reporter holds `reported` by reference, so it is removed before that local goes away.
    Platform::SetUnobservedErrorReporter(nullptr);
    // No hotel was entered, so the player is in hotel 1. The failed switch stays the last step:
    // "start level" would follow if the error were ignored.
    EXPECT_EQ(navigation->steps, (std::vector<std::string>{"switch 1"}));
    EXPECT_EQ(reported, (std::vector<std::string>{"hotel scene missing"}));
}

}  // namespace
}  // namespace AchievementsTest
