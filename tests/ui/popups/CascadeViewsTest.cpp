// The cascade's views over a controller the test sets: the bar showing a slot (a
// complete cascade, unlimited lives as a duration, a chest, a booster token), the main
// popup's slots, slider and goal by slot, and the start popup's play button.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "LevelPopupsFixture.h"
#include "common/AppRoutines.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/cascade/CascadeCtl.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/cascade/CascadeMainPopup.h"
#include "ui/popups/cascade/CascadeProgressBar.h"
#include "ui/popups/cascade/CascadeSlot.h"
#include "ui/popups/cascade/CascadeStartPopup.h"

namespace {

using namespace Core::AppModule::Happenings::Cascade;
using View::Popups::Cascade::CascadeMainPopup;
using View::Popups::Cascade::CascadeProgressBar;
using View::Popups::Cascade::CascadeSlotState;
using View::Popups::Cascade::CascadeStartPopup;

// The views read their state through these getters, so a test places the cascade at any slot
// without playing up to it. Before the first Set there is no happening, and the getters answer
// with null or 0. Clicks and requests for the start popup are counted, not acted on.
class StubCascade final : public CascadeCtl {
public:
    // Builds a new meta and a new player record and replaces the former pair whole, so nothing
    // carries over between cases. Both use id 7, as they describe one happening. It does not
    // notify a view, so it has to run before the view is initialised.
    void Set(CascadeType type, int32_t slot, int32_t saved) {
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        meta->id = 7;
        meta->tpe = Model::Happenings::HappeningType::cascade;
        meta->end = Core::Utils::DateTimeOffset{2'000'000'000'000, 0};
        meta->durationTillEnd = true;
        meta->cascade = Model::Happenings::HappeningMetaCascade{type, Cascades::GetCascadeByType(type)};
        auto record = std::make_shared<Model::Players::SubStates::PlayerHappening>(7, Core::Utils::DateTimeOffset{});
        record->cascade.currentSlotId = slot;
        record->cascade.lastSavedTargetCount = saved;
        running = Model::Happenings::ActiveHappening{meta, record};
    }
    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return running; }
    // The info comes from the Cascades tables by type and is handed on as a plain pointer; it is
    // null while nothing runs.
    const CascadeInfo* currentCascade() const override { return running ? running->meta->cascade->cascadeInfo : nullptr; }
    std::optional<CascadeTarget> currentTarget() const override { return std::nullopt; }
    int32_t currentSlotId() const override { return running ? running->state->cascade.currentSlotId : 0; }
    int32_t lastSavedTargetCount() const override { return running ? running->state->cascade.lastSavedTargetCount : 0; }
    bool isProgressBarVisible() const override { return true; }
    Platform::Task<void> RunRoutineUpdate(Core::AppModule::Routines::AppRoutinesContext) override {
        return Platform::CompletedTask();
    }
    // The info button of the main popup ends here. The null result means that no popup opens, and
    // the counter is what the test checks.
    std::shared_ptr<Core::UI::UITask> CreateCascadeStartPopup(bool) override {
        ++startPopups;
        return nullptr;
    }
    void OnProgressBarClick(Platform::Transform*) override { ++clicks; }

    std::optional<Model::Happenings::ActiveHappening> running;
    int startPopups = 0, clicks = 0;
};

// Gives the views their way to the cascade controller through the app, and counts how often the
// chain of routines is broken. The routines themselves complete at once.
class StubRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    explicit StubRoutines(CascadeCtl& cascade) : cascade(cascade) {}
    Platform::Task<void> RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext) override {
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { return Platform::CompletedTask(); }
    void StopPeriodicallyUpdate() override {}
    bool inRoutineChain() const override { return false; }
    void BreakChain() override { ++breaks; }
    CascadeCtl* cascadeCtl() const override { return &cascade; }
    // A reference to the fixture's own controller, not a copy: a later Set is seen through it as
    // well.
    CascadeCtl& cascade;
    int breaks = 0;
};

class CascadeViewsTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        ::View::Popups::RegisterSystemPopups();
        // The routines are created once for a test, so breaks adds up over all the popups that the
        // test opens.
        routines = std::make_shared<StubRoutines>(cascade);
        app.appRoutines = routines;
    }

    // The state is set before Init, so the bar comes up showing it. The bar is made from its
    // template without a parent and is left to the caller to destroy.
    CascadeProgressBar& Bar(CascadeType type, int32_t slot, int32_t saved) {
        cascade.Set(type, slot, saved);
        Platform::GameObject& made = Platform::UITemplates::Instantiate(CascadeProgressBar::useTemplate.path, nullptr);
        auto* bar = made.GetComponent<CascadeProgressBar>();
        bar->Init(app);
        return *bar;
    }
    // Opens the popup at a slot with nothing saved towards its target, and pumps 10 frames. The
    // caller closes it and pumps on before opening another.
    CascadeMainPopup& Main(CascadeType type, int32_t slot) {
        cascade.Set(type, slot, 0);
        CascadeMainPopup& popup = CascadeMainPopup::Create();
        popup.Init(app, cascade);
        popup.StartTask();
        pump.Frames(10);
        return popup;
    }
    // A part that is missing counts as not shown, so a check for hidden also passes on a null
    // object. The overload below does the same for components, by way of their object.
    static bool Shown(const Platform::GameObject* object) { return object && object->activeSelf(); }
    static bool Shown(const Platform::Component* part) { return part && part->gameObject().activeSelf(); }

    StubCascade cascade;
    std::shared_ptr<StubRoutines> routines;
};

TEST_F(CascadeViewsTest, TheBarShowsItsSlot) {
    struct Case {
        const char* name;
        CascadeType type;
        int32_t slot, saved;
        std::string count;
        float slider;
        std::optional<std::string> rewardCount;  // none: a chest
        bool token;
        // A pointer to member names the one chest icon expected to show, whichever bar is built
        // for the case; null means that none does.
        const Platform::Ref<Platform::GameObject> CascadeProgressBar::*chest;
    };
    // The slider is the saved count over the slot's target: 5/10 and 10/20 both give 0.5. The 120
    // minutes of unlimited lives read "2h" and not a number with an x. The complete cascade has 0
    // saved and still shows 150/150.
    const std::vector<Case> cases = {
        {"first slot", CascadeType::monoRoomColor, 0, 5, "5/10", 0.5f, "x1", false, nullptr},
        {"unlimited lives 120 minutes", CascadeType::monoRoomColor, 16, 0, "0/39", 0, "2h", false, nullptr},
        {"a booster token", CascadeType::multi, 4, 10, "10/20", 0.5f, "x5", true, nullptr},
        {"the first chest", CascadeType::multi, 10, 0, "0/200", 0, std::nullopt, false, &CascadeProgressBar::chest1Icon},
        {"the last chest", CascadeType::monoRoomColor, 18, 0, "0/67", 0, std::nullopt, false, &CascadeProgressBar::chest3Icon},
        // Complete: the last slot, full, its count as both numbers.
        {"complete", CascadeType::monoRoomColor, 20, 0, "150/150", 1, "x100", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CascadeProgressBar& bar = Bar(c.type, c.slot, c.saved);
        EXPECT_EQ(bar.mainBtnText->text, c.count);
        EXPECT_FLOAT_EQ(bar.progressSlider->value(), c.slider);
        // The count and its blue flag appear together, and both are absent when the reward is a
        // chest.
        EXPECT_EQ(Shown(bar.rewardCount.Get()), c.rewardCount.has_value());
        EXPECT_EQ(Shown(bar.rewardBlueFlag.Get()), c.rewardCount.has_value());
        if (c.rewardCount) {
            EXPECT_EQ(bar.rewardCount->text, *c.rewardCount);
        }
        EXPECT_EQ(Shown(bar.tokenIconImage.Get()), c.token);
        // All three icons are compared with the expected one, so a wrong chest and a second chest
        // showing beside the right one are both caught.
        for (auto chest : {&CascadeProgressBar::chest1Icon, &CascadeProgressBar::chest2Icon, &CascadeProgressBar::chest3Icon})
            EXPECT_EQ(Shown((bar.*chest).Get()), chest == c.chest);
        bar.mainBtn->Press();
        // Each case starts with a bar of its own, so an icon switched on by one case cannot show
        // in the next.
        Platform::GameObject::Destroy(&bar.gameObject());
    }
    // Every bar passed on exactly one press, the complete cascade's included: it can still be
    // clicked.
    EXPECT_EQ(cascade.clicks, static_cast<int>(cases.size()));
}

TEST_F(CascadeViewsTest, TheMainPopupShowsTheSlotsUpToTheCurrentOne) {
    // With the current slot at 4, slots 0 to 3 are received and 5 onwards are locked; the checks
    // look at both sides of the boundary.
    CascadeMainPopup& atFour = Main(CascadeType::monoRoomColor, 4);
    EXPECT_EQ(atFour.popupState(), View::Popups::Cascade::CascadePopupState::inProgress);
    EXPECT_EQ(atFour.slots[3]->state(), CascadeSlotState::received);
    EXPECT_EQ(atFour.slots[4]->state(), CascadeSlotState::current);
    EXPECT_EQ(atFour.slots[5]->state(), CascadeSlotState::notReceived);
    EXPECT_TRUE(Shown(atFour.slots[3]->checkMark.Get()));
    EXPECT_TRUE(Shown(atFour.slots[5]->locker.Get()));
    // The slider stands one step behind the slot's index: slot 4 gives 3 steps.
    EXPECT_FLOAT_EQ(atFour.slider->value(), 3 * CascadeMainPopup::cascadeSliderStep);
    // The goal text follows the target of the shown slot: a room's colour here, likes for the
    // first slot of the multi cascade, smiles for its last.
    EXPECT_EQ(atFour.description->text, Core::Nls::TextId::CascadePopup_colorRoomGoal.GetRawText());
    atFour.infoBtn->Press();
    EXPECT_EQ(cascade.startPopups, 1);
    atFour.HideAndClose();
    pump.Frames(40);

    // At slot 0 the slider lies below its minimum: empty.
    CascadeMainPopup& atStart = Main(CascadeType::multi, 0);
    EXPECT_FLOAT_EQ(atStart.slider->value(), 0);
    EXPECT_EQ(atStart.description->text, Core::Nls::TextId::CascadePopup_likesGoal.GetRawText());
    atStart.HideAndClose();
    pump.Frames(40);

    // Every slot received: finished, full, the last slot's goal, the info button idle.
    CascadeMainPopup& done = Main(CascadeType::multi, 20);
    EXPECT_EQ(done.popupState(), View::Popups::Cascade::CascadePopupState::finished);
    EXPECT_FLOAT_EQ(done.slider->value(), 1);
    for (const auto& slot : done.slots) EXPECT_EQ(slot->state(), CascadeSlotState::received);
    EXPECT_EQ(done.description->text, Core::Nls::TextId::CascadePopup_smilesGoal.GetRawText());
    done.infoBtn->Press();
    // Still the one request from the first popup: on a finished cascade the press asks the
    // controller for nothing.
    EXPECT_EQ(cascade.startPopups, 1);
}

TEST_F(CascadeViewsTest, PlayOnAStartPopupOpenedByItselfSkipsTheUpgradesPopupOnce) {
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        cascade.Set(CascadeType::multi, 0, 0);
        // Counted anew for each pass, unlike the breaks. The host's callback writes to it by
        // reference, so the popup has to be done with it before the pass ends.
        int skips = 0;
        View::Popups::Cascade::CascadePopupHost host;
        host.skipUpgradesPopupNextTime = [&skips] { ++skips; };
        CascadeStartPopup& popup = CascadeStartPopup::Create(cascade);
        popup.Init(app, cascade, automatic, host);
        popup.StartTask();
        pump.Frames(10);
        EXPECT_EQ(popup.goalTxt->text, Core::Nls::TextId::CascadePopup_likesGoal.GetText());
        // The stub's counter runs on from the first pass to the second, so the value before the
        // press is taken as the base and the check is for one more.
        const int breaks = routines->breaks;
        popup.playBtn->Press();
        pump.Frames(60);
        // Only a popup that opened by itself asks for the upgrades popup to be skipped, and does
        // so once. One opened by the player breaks the chain of routines in the same way but skips
        // nothing.
        EXPECT_EQ(skips, automatic ? 1 : 0);
        EXPECT_EQ(routines->breaks, breaks + 1);
    }
}

}  // namespace
