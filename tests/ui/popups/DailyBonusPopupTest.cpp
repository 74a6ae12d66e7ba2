// The daily bonus popup over a real player record: the days of the streak as the
// record offers them, collecting with the flight into the popup's own panes, and the
// two roads out of a lost streak (start over after the warning, or a watched advert
// of the stand-in network).

#include <memory>
#include <string>

#include "LevelPopupsFixture.h"
#include "foundation/core/Singletons.h"
#include "foundation/texts/TextSprites.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/commands/main/DailyBonusCommands.h"
#include "services/ads/AdsService.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/ads/AdsServiceSetup.h"
#include "ui/popups/daily/DailyBonusPopup.h"
#include "ui/popups/daily/DailyBonusStartOverPopup.h"
#include "ui/popups/daily/DailySlot.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/GemsPane.h"

using Model::Players::PlayerItemId;
using View::Popups::Daily::DailyBonusPopup;
using View::Popups::Daily::DailySlot;

namespace {

// Seconds in an hour, the unit in which the record keeps its gift times.
constexpr int64_t hour = 3600;

// Each test writes the last gift with LastGift, opens the popup through OpenDue, then presses the
// popup's own buttons and pumps frames, because the popup's steps run over frames and not inside
// the press.
class DailyBonusPopupTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        Platform::Audio::SetOutput(std::make_unique<Platform::AudioRecorder>());
        SetLevel(30);
        app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
        // The callback reads noVideo each time it is called, so a test can change the flag while
        // the popup is open.
        app.adsService = View::Popups::MakeAdsService(std::make_shared<Core::AppLifetime::AppProxyImpl>(&app),
                                                      [this] { return noVideo; });
    }
    void TearDown() override {
        // The service holds a callback into this fixture, so the fixture's reference to it is
        // dropped before the base takes the rest down.
        app.adsService.reset();
        Core::Utils::Singletons::Reset();
        LevelPopupsTest::TearDown();
        Platform::Audio::SetOutput(nullptr);
    }

    // The record's last gift: that day, so many hours ago.
    void LastGift(int32_t day, int64_t hoursAgo) {
        // Day 0 means no gift yet and stores time 0 whatever hoursAgo says. Otherwise LastGift(3,
        // 20), with now at 1,800,000,000, stores day 3 and the time 1,799,928,000.
        player().dailyBonus.lastDayNum = day;
        player().dailyBonus.lastRewardTimeSec = day == 0 ? 0 : now - hoursAgo * hour;
    }
    // Opened as the routine opens it: with the day and the flag the record gives now.
    DailyBonusPopup& OpenDue() {
        // IsRewardAvailable fills both values. The check on it does not stop the helper, so a
        // record whose gift is not yet due is reported as a failure and the popup still opens.
        int32_t day = 0;
        bool broken = false;
        EXPECT_TRUE(player().dailyBonus.IsRewardAvailable(now, day, broken));
        DailyBonusPopup& popup = DailyBonusPopup::Create();
        // The command gets the fixture's now, so the time it stores on collecting can be compared
        // with now exactly.
        popup.Init(app, std::make_shared<Core::Commands::Main::DailyBonusCollectCommand>(now), day, broken);
        // closed counts over the whole test and not per popup. The subscription lives in the
        // fixture's bag and so outlasts this helper.
        subs += popup.onFinish().Subscribe([this] { ++closed; });
        popup.StartTask();
        pump.Frames(10);
        return popup;
    }
    // Asks for the whole hierarchy, so a part that is switched on under a hidden parent counts as
    // hidden. A null part is hidden too.
    static bool Shown(const Platform::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const Platform::GameObject* o) { return o && o->activeInHierarchy(); }
    // A hidden label gives an empty string, so comparing with the expected text checks both that
    // it shows and what it says.
    static std::string Visible(const Platform::Text* t) { return Shown(t) ? t->text : ""; }
    static View::Popups::TextMessagePopup* Advert() {
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<View::Popups::TextMessagePopup>())
            if (!popup->IsFinishingOrFinished()) return popup;
        return nullptr;
    }

    bool noVideo = false;
    int closed = 0;
};

const std::string gem = TextSprites::gem, coin = TextSprites::coin1;

TEST_F(DailyBonusPopupTest, TheDaysShowWhatIsCollectedWhatIsInPlayAndWhatIsComing) {
    // The first three fields set up the record, the rest is what the popup must show for it.
    struct Case {
        const char* what;
        int32_t lastDay;
        int64_t hoursAgo;
        int32_t inPlay;
        bool broken;
        std::string reward;  // the day in play's
    };
    // The rows mark the limits of the streak: a gift is due at exactly 18 hours, the streak is
    // still kept at 30 and is lost at 50. A lost streak keeps day 4 in play, because it can still
    // be rescued, and after day 5 comes day 5 again.
    const Case cases[] = {
        {"the very first gift, however long ago", 0, 0, 1, false, coin + " 200"},
        {"day 3 collected 20 hours ago", 3, 20, 4, false, gem + " 2"},
        {"day 3 collected 50 hours ago: lost", 3, 50, 4, true, gem + " 2"},
        {"day 2 collected exactly 18 hours ago", 2, 18, 3, false, gem + " 1 " + coin + " 300"},
        {"after day 5 the streak stays on day 5", 5, 30, 5, false, gem + " 2 " + coin + " 600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LastGift(c.lastDay, c.hoursAgo);
        DailyBonusPopup& popup = OpenDue();
        EXPECT_EQ(popup.activeDayNum(), c.inPlay);
        EXPECT_EQ(popup.lastFailed(), c.broken);
        ASSERT_EQ(popup.dailyBonusPanes.size(), 5u);
        for (int32_t day = 1; day <= 5; ++day) {
            SCOPED_TRACE("day " + std::to_string(day));
            DailySlot& slot = *popup.dailyBonusPanes[size_t(day - 1)];
            const bool inPlay = day == c.inPlay;
            // Days before the one in play are ticked: with day 4 in play these are days 1 to 3.
            // With day 5 in play again, day 5 itself has no tick although it was collected before.
            EXPECT_EQ(Shown(slot.checkIcon.Get()), day < c.inPlay);
            EXPECT_EQ(Shown(slot.activeDay.Get()), inPlay);
            EXPECT_EQ(slot.mainBtn->interactable(), inPlay);
            // The flag belongs to the slot in play alone; the other slots stay unbroken even when
            // the streak is lost.
            EXPECT_EQ(slot.animator->GetBool("broken"), inPlay && c.broken);
            EXPECT_EQ(Shown(slot.rewardActiveTxt.Get()), inPlay);
            EXPECT_EQ(Shown(slot.rewardInactiveTxt.Get()), !inPlay);
            // The last label has a plus because the streak stays on that day.
            EXPECT_EQ(slot.dayTxt->text, day == 5 ? "Day 5+" : "Day " + std::to_string(day));
            if (inPlay) {
                EXPECT_EQ(Visible(slot.rewardActiveTxt.Get()), c.reward);
            }
        }
        // A lost streak swaps the collect button for the pane with the two ways out, so exactly
        // one of them shows.
        EXPECT_EQ(Shown(popup.brokenButtonsPane.Get()), c.broken);
        EXPECT_EQ(popup.stageAnimator->GetBool("ZidudiSad"), c.broken);
        EXPECT_EQ(Shown(popup.collectBtn.Get()), !c.broken);
        EXPECT_EQ(popup.descriptionTxt->key, c.broken ? "DailyBonusPopup.watchToKeepProgress" : "DailyBonusPopup.subTitle");
        // Closed and given frames to go before the next row rewrites the record and opens its own
        // popup.
        popup.HideAndClose();
        pump.Frames(20);
    }
}

TEST_F(DailyBonusPopupTest, CollectingFliesTheGiftIntoThePopupsPanesAndClosesOnceItLanded) {
    // Day 3 collected 20 hours ago puts day 4 in play, which gives 2 gems, so the 10 set below
    // must become 12.
    LastGift(3, 20);
    SetAmount(PlayerItemId::gem, 10);
    DailyBonusPopup& popup = OpenDue();
    ASSERT_NE(popup.gemsPane(), nullptr);
    EXPECT_EQ(popup.gemsPane()->numberTxt->text, "10");
    popup.dailyBonusPanes[3]->mainBtn->Press();  // the slot in play collects as the button does
    pump.Frames(1);
    // The record is paid and its day and time are stored by the next frame. The pane's number
    // follows the flight and lags behind the record.
    EXPECT_EQ(Amount(PlayerItemId::gem), 12);
    EXPECT_EQ(player().dailyBonus.lastDayNum, 4);
    EXPECT_EQ(player().dailyBonus.lastRewardTimeSec, now);
    EXPECT_TRUE(Shown(popup.dailyBonusPanes[3]->checkIcon.Get()));
    EXPECT_EQ(popup.gemsPane()->numberTxt->text, "10") << "counts up as the gems land";
    EXPECT_EQ(closed, 0) << "closes only when the gems have landed";
    popup.collectBtn->Press();  // a second tap while it flies gives nothing more
    // The pane goes with the popup, so it is watched through a Ref that can be tested, and the
    // last text read while it lived is kept for the check after the loop.
    Platform::Ref<View::Components::GemsPane> pane(popup.gemsPane());
    std::string lastShown;
    for (int frame = 0; frame < 60 && !closed; ++frame) {
        pump.Frames(1);
        if (pane) lastShown = pane->numberTxt->text;
    }
    EXPECT_EQ(lastShown, "12");
    EXPECT_EQ(Amount(PlayerItemId::gem), 12);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Open<DailyBonusPopup>().empty());
}

TEST_F(DailyBonusPopupTest, ALostStreakStartsOverAfterTheWarningAndThenGivesDayOne) {
    LastGift(3, 50);
    const int32_t coins = Amount(PlayerItemId::coin1);
    DailyBonusPopup& popup = OpenDue();
    // Both ways of collecting are tried, the button and the slot in play; neither may touch the
    // record while the streak is lost.
    popup.collectBtn->Press();
    popup.dailyBonusPanes[3]->mainBtn->Press();
    pump.Frames(2);
    EXPECT_EQ(player().dailyBonus.lastDayNum, 3) << "a lost streak is not collected";

    auto& warning = *popup.startOverPopup;
    // The first press shows the warning and changes nothing. A press while the warning is up is
    // the one that starts over.
    popup.startOverBtn->Press();
    EXPECT_TRUE(popup.startOverWarning());
    EXPECT_TRUE(Shown(&warning));
    // The warning shows the gift of day 4, the one given up by starting over.
    EXPECT_EQ(warning.rewardCountTxt->text, gem + " 2");
    EXPECT_EQ(warning.dailyIconContainer->childCount(), 1);
    // The advert button in between takes the warning away; the next press warns again.
    noVideo = true;
    // With no video ready there is no advert to play, so what the press does to the warning is
    // seen alone.
    popup.advBtn->Press();
    EXPECT_FALSE(popup.startOverWarning());
    EXPECT_FALSE(Shown(&warning));
    popup.startOverBtn->Press();
    EXPECT_TRUE(popup.startOverWarning());
    EXPECT_EQ(warning.dailyIconContainer->childCount(), 1) << "the copied icon replaces the old one";
    EXPECT_EQ(player().dailyBonus.lastDayNum, 3);

    popup.startOverBtn->Press();
    EXPECT_FALSE(popup.startOverWarning());
    // The reset waits for the stage's animation: three frames after the press the record still
    // holds day 3, and eight frames after it the record is cleared.
    pump.Frames(3);
    EXPECT_EQ(player().dailyBonus.lastDayNum, 3) << "starts over once the stage has played";
    pump.Frames(5);
    // Day 0 is the same record as before the first gift, which is why day 1 comes into play.
    EXPECT_EQ(player().dailyBonus.lastDayNum, 0);
    EXPECT_EQ(popup.activeDayNum(), 1);
    EXPECT_FALSE(popup.lastFailed());
    EXPECT_TRUE(Shown(popup.collectBtn.Get()));
    EXPECT_EQ(popup.collectBtn->targetGraphic->color.a, 1) << "the collect button is drawn as usable, not dimmed";
    EXPECT_FALSE(Shown(popup.brokenButtonsPane.Get()));
    EXPECT_FALSE(Shown(&warning));
    EXPECT_TRUE(Shown(popup.dailyBonusPanes[0]->activeDay.Get()));
    // Days 1 to 3 were ticked while the streak stood, so the ticks must be taken off again.
    EXPECT_FALSE(Shown(popup.dailyBonusPanes[0]->checkIcon.Get()));
    EXPECT_FALSE(Shown(popup.dailyBonusPanes[1]->checkIcon.Get()));

    popup.collectBtn->Press();
    pump.Frames(60);
    EXPECT_EQ(Amount(PlayerItemId::coin1), coins + 200);
    EXPECT_EQ(player().dailyBonus.lastDayNum, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(DailyBonusPopupTest, AWatchedAdvertKeepsTheStreakAndAnUnwatchedOneChangesNothing) {
    LastGift(3, 50);
    DailyBonusPopup& popup = OpenDue();
    EXPECT_TRUE(Shown(popup.advBtn.Get()));
    EXPECT_FLOAT_EQ(popup.advBtnCanvasGroup->alpha, 1);

    popup.advBtn->Press();
    pump.Frames(2);
    ASSERT_NE(Advert(), nullptr);
    // Refusing the advert must leave the streak lost and both ways out on offer, so that the
    // button can be pressed again below.
    Advert()->noBtn->Press();
    pump.Frames(30);
    EXPECT_TRUE(popup.lastFailed());
    EXPECT_TRUE(Shown(popup.brokenButtonsPane.Get()));

    popup.advBtn->Press();
    pump.Frames(2);
    ASSERT_NE(Advert(), nullptr);
    Advert()->yesBtn->Press();
    pump.Frames(30);
    // The rescue is held by the popup: the record still has day 3 from 50 hours ago, yet
    // collecting below pays day 4's 2 gems and stores day 4.
    EXPECT_FALSE(popup.lastFailed());
    EXPECT_FALSE(popup.dailyBonusPanes[3]->animator->GetBool("broken"));
    EXPECT_TRUE(Shown(popup.collectBtn.Get()));
    EXPECT_FALSE(Shown(popup.brokenButtonsPane.Get()));
    EXPECT_EQ(popup.descriptionTxt->key, "DailyBonusPopup.subTitle");
    EXPECT_EQ(player().dailyBonus.lastDayNum, 3) << "the advert itself stores nothing";

    const int32_t gems = Amount(PlayerItemId::gem);
    popup.collectBtn->Press();
    pump.Frames(60);
    EXPECT_EQ(Amount(PlayerItemId::gem), gems + 2);
    EXPECT_EQ(player().dailyBonus.lastDayNum, 4);
}

TEST_F(DailyBonusPopupTest, WithoutAVideoReadyTheAdvertButtonIsDimmedAndDoesNothing) {
    LastGift(3, 50);
    // Set before opening, so that the popup is already dimmed in its first state.
    noVideo = true;
    DailyBonusPopup& popup = OpenDue();
    EXPECT_TRUE(Shown(popup.advBtn.Get()));
    EXPECT_FALSE(popup.advBtn->interactable());
    EXPECT_FLOAT_EQ(popup.advBtnCanvasGroup->alpha, 0.55f);
    // Called directly, past the disabled button, to check that the method itself starts nothing
    // without a video.
    popup.WatchAdvert();
    pump.Frames(2);
    EXPECT_EQ(Advert(), nullptr);
    // The periodic check sees the video once it is ready.
    noVideo = false;
    pump.Frames(6);
    EXPECT_TRUE(popup.advBtn->interactable());
    EXPECT_FLOAT_EQ(popup.advBtnCanvasGroup->alpha, 1);
}

TEST_F(DailyBonusPopupTest, OnTheWindowsStoreALostStreakStartsOverAtOnce) {
    LastGift(3, 50);
    const bool saved = Core::Managers::Platform::isWsa;
    // The flag is global to the program. It is set just for the opening, where the popup acts on
    // it, and put back before the checks so that it does not leak into other tests.
    Core::Managers::Platform::isWsa = true;
    DailyBonusPopup& popup = OpenDue();
    Core::Managers::Platform::isWsa = saved;
    // No button was pressed: the record is already cleared and day 1 is in play when the popup has
    // opened.
    EXPECT_EQ(popup.activeDayNum(), 1);
    EXPECT_FALSE(popup.lastFailed());
    EXPECT_FALSE(Shown(popup.brokenButtonsPane.Get()));
    EXPECT_TRUE(Shown(popup.dailyBonusPanes[0]->activeDay.Get()));
    EXPECT_EQ(player().dailyBonus.lastDayNum, 0);
}

}  // namespace
