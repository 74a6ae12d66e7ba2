// The level's notices: what the briefing strip and the restriction notice show, their
// timed closes, what closes them early, and the leave-level confirmation's buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/texts/TextIdFn.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/screens/level/GoalTypeIcon.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/level/notices/GameExitPopup.h"
#include "ui/popups/level/notices/GoalNotMetPopup.h"
#include "ui/popups/level/notices/LevelBriefingStripPopup.h"
#include "ui/popups/level/notices/RestrictionFailPopup.h"
#include "LevelScreenFixture.h"

using Model::Level::GoalType;
using namespace View::Popups;

namespace {

// Marks the game as over even when no restriction failed, so three false values describe a game
// that ended for another reason.
Model::Game::GameGoalsStatus GoalsFailed(bool banish, bool trash, bool expire) {
    Model::Game::GameGoalsStatus status;
    status.gameOver = true;
    status.noBanishRestrictionFailed = banish;
    status.noTrashRestrictionFailed = trash;
    status.noExpireRestrictionFailed = expire;
    return status;
}

class LevelNoticesTest : public LevelScreenTest {
protected:
    template <class T>
    static T& Make() { return Core::UI::Pref::PopupWrapper::Create<T>(); }
    // A popup counts as closed when its object is gone and also while it is still finishing, so
    // the check holds as soon as a close begins, before any fade has ended.
    static bool Closed(const Platform::Ref<Core::UI::Pref::BasePopup>& popup) {
        return !popup || popup->IsFinishingOrFinished();
    }
};

struct StripCase {
    const char* name;
    bool noBanish, noTrash, noExpire;
    // GoogleTest finds this by its name and prints the case's name in a failure instead of its raw
    // bytes.
    friend void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }
};

class BriefingRowsTest : public LevelNoticesTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(BriefingRowsTest, TheStripShowsARowPerRestrictionAndTheLineOnlyWithOne) {
    const StripCase c = GetParam();
    meta->noBanishValue = c.noBanish;
    meta->noTrashValue = c.noTrash;
    meta->noExpireValue = c.noExpire;
    auto& strip = Make<LevelBriefingStripPopup>();
    strip.Init(app, *meta);
    EXPECT_EQ(strip.noBanishRow->activeSelf(), c.noBanish);
    EXPECT_EQ(strip.noTrashRow->activeSelf(), c.noTrash);
    EXPECT_EQ(strip.noExpireRow->activeSelf(), c.noExpire);
    // The line follows the three flags taken together: one restriction is enough to show it, and
    // with none it is hidden.
    EXPECT_EQ(strip.delimiterLine->activeSelf(), c.noBanish || c.noTrash || c.noExpire);
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Restrictions, BriefingRowsTest,
                         ::testing::Values(StripCase{"none", false, false, false}, StripCase{"noTrash", false, true, false},
                                           StripCase{"noBanishNoExpire", true, false, true},
                                           StripCase{"all", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelNoticesTest, TheStripsGoalTextCarriesTheStyledValue) {
    meta->goalValue = Model::Level::LevelGoal(GoalType::coins, 300);
    auto& strip = Make<LevelBriefingStripPopup>();
    strip.Init(app, *meta);
    // The expected text comes from the same text function the popup is compared against, so the
    // test does not depend on the wording.
    const std::string expected =
        ::TextIdFn::GoalDescription(GoalType::coins).GetText(std::string("<style=goal>300</style>"));
    EXPECT_EQ(strip.goalDescriptionTxt->text, expected);
    // Guards the comparison above: if the text dropped its argument, both sides could match
    // without showing the value.
    EXPECT_NE(expected.find("<style=goal>300</style>"), std::string::npos);
    // The icons are indexed by the goal type's number, so their order in the template has to
    // follow the enum.
    EXPECT_EQ(strip.goalTypeIcon->shownIcon(), strip.goalTypeIcon->icons[size_t(GoalType::coins)].Get());
}

TEST_F(LevelNoticesTest, TheStripSaysItIsShownThenClosesAfterThreeSecondsOrATap) {
    auto& strip = Make<LevelBriefingStripPopup>();
    // The plain reference cannot tell whether the popup still exists; this one tests false once it
    // is gone.
    const Platform::Ref<Core::UI::Pref::BasePopup> ref(&strip);
    int shown = 0;
    // Subscribed before the popup starts, so the notice cannot be missed.
    Core::UI::SubscribeOnce(strip.onPopupShown, [&] { ++shown; });
    strip.Init(app, *meta);
    strip.StartTask();
    // Opening and the extra wait make 1.25 s. At 1.1 s nothing has been told yet; at 1.4 s it has,
    // once.
    pump.Advance(1.1f);
    EXPECT_EQ(shown, 0);
    pump.Advance(0.3f);
    EXPECT_EQ(shown, 1) << "1.15 s of opening and 0.1 s more";
    // At 2.8 s the strip is still open, and 0.3 s more takes it to 3.1 s, past its three seconds.
    pump.Advance(1.4f);
    EXPECT_FALSE(Closed(ref));
    pump.Advance(0.3f);
    EXPECT_TRUE(Closed(ref)) << "3 s on screen";

    auto& tapped = Make<LevelBriefingStripPopup>();
    const Platform::Ref<Core::UI::Pref::BasePopup> tappedRef(&tapped);
    tapped.Init(app, *meta);
    tapped.StartTask();
    pump.Advance(0.5f);
    tapped.selfBtn->Press();
    EXPECT_TRUE(Closed(tappedRef));
    tapped.ClosePopup();
    // With the 0.5 s before the tap this makes 4.5 s, so the tapped strip's own three-second close
    // has also come due.
    pump.Advance(4);
    EXPECT_TRUE(uiErrors.empty()) << "the timed close and a second close find it gone";
}

struct FailCase {
    const char* name;
    Model::Game::GameGoalsStatus status;
    int hotelId;
    std::optional<const char*> icon;  // NoBanish, NoTrash, NoExpire
    // Empty when BodyPosition gives no position for this hotel and status.
    std::optional<Platform::Vector2> body;
    friend void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }
};

class RestrictionFailTest : public LevelNoticesTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(RestrictionFailTest, TheFirstFailedRestrictionShowsWhereTheHotelLeavesRoom) {
    const FailCase& c = GetParam();
    EXPECT_EQ(RestrictionFailPopup::BodyPosition(c.hotelId, c.status), c.body);
    auto& popup = Make<RestrictionFailPopup>();
    popup.Init(*Model::Game::Game::Create(), c.status, {});
    const std::pair<const char*, View::Components::Helpers::IconWithOutline*> icons[] = {
        {"NoBanish", popup.noBanishIcon.Get()}, {"NoTrash", popup.noTrashIcon.Get()}, {"NoExpire", popup.noExpireIcon.Get()}};
    // All three icons are checked in each case, so a second failure that showed its icon too would
    // be caught: with banish and trash both failed, NoTrash has to stay hidden.
    for (auto [name, icon] : icons)
        EXPECT_EQ(icon->gameObject().activeSelf(), c.icon && std::string(*c.icon) == name) << name;
}

// Banish is shown before trash, and trash before expire. The position depends on both hotel and
// failures: in hotel 3 banish with expire gives (0, -450) while trash alone gives none; in hotel 4
// banish with expire gives (0, 400) while banish alone gives none.
INSTANTIATE_TEST_SUITE_P(
    Failures, RestrictionFailTest,
    ::testing::Values(FailCase{"banishAndTrash", GoalsFailed(true, true, false), 1, "NoBanish", std::nullopt},
                      FailCase{"trashAndExpire", GoalsFailed(false, true, true), 1, "NoTrash", std::nullopt},
                      FailCase{"expire", GoalsFailed(false, false, true), 2, "NoExpire", std::nullopt},
                      FailCase{"none", GoalsFailed(false, false, false), 1, std::nullopt, std::nullopt},
                      FailCase{"hotel3Banish", GoalsFailed(true, false, true), 3, "NoBanish", Platform::Vector2{0, -450}},
                      FailCase{"hotel3Trash", GoalsFailed(false, true, false), 3, "NoTrash", std::nullopt},
                      FailCase{"hotel4BanishAndExpire", GoalsFailed(true, false, true), 4, "NoBanish", Platform::Vector2{0, 400}},
                      FailCase{"hotel4Banish", GoalsFailed(true, false, false), 4, "NoBanish", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelNoticesTest, TheRestrictionNoticeFadesInAfterASecondAndClosesOnlyByItsTime) {
    Start(Plans({Plan(1, 60000)}));
    auto& popup = Make<RestrictionFailPopup>();
    const Platform::Ref<Core::UI::Pref::BasePopup> ref(&popup);
    int closing = 0;
    popup.Init(*game, GoalsFailed(false, true, false), [&] { ++closing; });
    popup.StartTask();
    pump.Advance(0.9f);
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 0) << "hidden for its first second";
    // At 1.5 s the fade-in has begun. Only an alpha above zero is asked for, so the length of the
    // fade is left open.
    pump.Advance(0.6f);
    EXPECT_GT(popup.canvasGroup->alpha, 0);
    // Either veil may be absent from the wrapper, so each is pressed only if it is there.
    if (auto* veil = popup.wrapper->blackVeil.Get()) veil->Press();
    if (auto* veil = popup.wrapper->transparentVeil.Get()) veil->Press();
    // The time is now 3.8 s, just short of the four, and the callback has not run; the next 0.3 s
    // cross the limit.
    pump.Advance(2.3f);
    EXPECT_FALSE(Closed(ref)) << "a tap does not close it";
    EXPECT_EQ(closing, 0);
    pump.Advance(0.3f);
    EXPECT_TRUE(Closed(ref)) << "4 s in all";
    EXPECT_EQ(closing, 1) << "the highlights are told once";
    // The callback came as the closing began; this second lets the fade finish, after which the
    // object itself is gone.
    pump.Advance(1);
    EXPECT_FALSE(ref) << "faded out and gone";
}

TEST_F(LevelNoticesTest, AtALossTheFailedRestrictionsIconFliesIntoItsNoticeAndBackAsItCloses) {
    meta->noBanishValue = true;
    meta->noTrashValue = true;
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    // An object without a CanvasGroup has nothing to dim it and counts as fully opaque.
    const auto alpha = [](Platform::GameObject& object) {
        auto* group = object.GetComponent<Platform::CanvasGroup>();
        return group ? group->alpha : 1.0f;
    };
    Platform::GameObject& hudBanish = *hud.noBanishIcon.Get();
    Platform::GameObject& hudTrash = *hud.noTrashIcon.Get();
    // Both failed: the notice names the guest sent away only.
    const auto status = GoalsFailed(true, true, false);
    auto& notice = Make<RestrictionFailPopup>();
    const Platform::Ref<Core::UI::Pref::BasePopup> ref(&notice);
    // The notice is initialised before the screen hears of the loss, so the icon's place in it
    // exists by then.
    notice.Init(*game, status, {});
    Platform::GameObject& noticeBanish = notice.noBanishIcon->gameObject();
    EXPECT_EQ(alpha(noticeBanish), 0.0f) << "its place waits for the screen's copy";

    hud.LoseGame(status);
    notice.StartTask();
    pump.Frames(2);
    EXPECT_EQ(alpha(hudBanish), 0.0f) << "the screen's icon has left for the notice";
    pump.Advance(1.2f);
    EXPECT_EQ(alpha(noticeBanish), 1.0f) << "landed on the notice before it has faded in";
    EXPECT_EQ(alpha(hudTrash), 1.0f) << "the notice has no place for it: it stays";

    // A little over 4.1 s since the start, so the notice's four seconds are up and the icon is
    // flying back; its place on the screen stays empty until it lands.
    pump.Advance(2.9f);
    ASSERT_TRUE(Closed(ref));
    EXPECT_EQ(alpha(hudBanish), 0.0f) << "the notice's copy is on its way back";
    pump.Advance(1.1f);
    EXPECT_EQ(alpha(hudBanish), 1.0f) << "back in its place";
    EXPECT_EQ(alpha(hudTrash), 1.0f);
    EXPECT_TRUE(uiErrors.empty());
}

TEST_F(LevelNoticesTest, TheGoalNoticeClosesOnATapBesideItOrAfterThreeSeconds) {
    Start(Plans({Plan(1, 60000)}));
    auto& timed = Make<GoalNotMetPopup>();
    const Platform::Ref<Core::UI::Pref::BasePopup> timedRef(&timed);
    timed.Init(app, *game);
    timed.StartTask();
    // Open at 2.8 s and closed at 3.1 s, on either side of the three-second limit.
    pump.Advance(2.8f);
    EXPECT_FALSE(Closed(timedRef));
    pump.Advance(0.3f);
    EXPECT_TRUE(Closed(timedRef));

    auto& tapped = Make<GoalNotMetPopup>();
    const Platform::Ref<Core::UI::Pref::BasePopup> tappedRef(&tapped);
    tapped.Init(app, *game);
    tapped.StartTask();
    pump.Advance(0.5f);
    // A tap beside this notice closes it at once, whereas the restriction notice ignores both of
    // its veils.
    tapped.wrapper->transparentVeil->Press();
    EXPECT_TRUE(Closed(tappedRef));
}

TEST_F(LevelNoticesTest, LeavingTheLevelIsAskedOnceAndOnlyByTheExitButton) {
    int left = 0;
    // Each call opens a fresh popup and lets it run for half a second before a button is pressed.
    // All of them add to the same count, so it has to stay at zero through the three ways of
    // staying.
    const auto open = [&]() -> GameExitPopup& {
        auto& popup = Make<GameExitPopup>();
        popup.Init(fakeMain, [&] { ++left; });
        popup.StartTask();
        pump.Advance(0.5f);
        return popup;
    };
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one list.
    for (auto pick : {+[](GameExitPopup& p) { p.continueBtn->Press(); }, +[](GameExitPopup& p) { p.closeBtn->Press(); },
                      +[](GameExitPopup& p) { p.wrapper->blackVeil->Press(); }}) {
        GameExitPopup& popup = open();
        // Taken before the press, since the popup may be finishing or gone afterwards.
        const Platform::Ref<Core::UI::Pref::BasePopup> ref(&popup);
        pick(popup);
        EXPECT_TRUE(Closed(ref));
        EXPECT_EQ(left, 0);
    }
    GameExitPopup& popup = open();
    popup.exitBtn->Press();
    // The second press meets a popup that is already being left, and the callback must not run
    // again.
    popup.exitBtn->Press();
    EXPECT_EQ(left, 1);
}

}  // namespace
