// The season pass's smaller views on the skins' templates, over a running pass: the
// hotel-view icon's pictures, countdown and income, the start screen's two variants
// and the double win's tag.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningsMetaDto.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/HappeningModule.h"
#include "events/seasonpass/SeasonPassCtlImpl.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/texts/TextId.h"
#include "progress/commands/happenings/SeasonPassCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "platform/UiFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tabs/MoveOffScreen.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/seasonpass/icon/SeasonPassIconBtn.h"
#include "ui/popups/seasonpass/notices/SeasonPassNoticeScreens.h"
#include "ui/popups/seasonpass/notices/TagSaleTimer.h"
#include "ui/popups/seasonpass/offers/SeasonPassOfferIconBtn.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreens.h"
#include "ui/screens/avatar/AvatarPane.h"

namespace {

using namespace Core::AppModule::Happenings::SeasonPass;
namespace PassView = Core::AppModule::Happenings::SeasonPass::View;
using Model::Happenings::ActiveHappening;

// Puts the season pass's smaller views on a canvas over one pass described in JSON and checks
// their texts and pictures as time moves. Run builds the meta, the player's state and a real
// controller for a skin, Make creates a view from its template, and Init then ties the view to the
// controller. The fixture's now is the only calendar, in seconds, and the pass begins at this
// moment. A test changes now or the tokens first and then pumps frames, because the views look at
// the clock only about once a second.
constexpr int64_t T0 = 1'798'761'600;  // 2027-01-01 00:00 UTC
constexpr int64_t day = 86400;

// Answers each question with the one pass, whatever type or time is asked for. It goes on calling
// the pass active after its end, so the countdowns must find the end from the pass's own dates.
class OnePass final : public Core::AppModule::Happenings::HappeningModule {
public:
    explicit OnePass(ActiveHappening pass) : pass(std::move(pass)) {}
    // The only method that can refuse: an id other than the pass's own gives null.
    MetaPtr GetHappeningMeta(int32_t id) override { return id == pass.meta->id ? pass.meta : nullptr; }
    std::optional<ActiveHappening> GetActiveHappening(const MetaPtr&, int64_t) override { return pass; }
    std::optional<ActiveHappening> GetFirstActiveEventMetaByType(Model::Happenings::HappeningType, int64_t) override {
        return pass;
    }
    std::vector<ActiveHappening> GetActiveHappenings(int64_t, const Predicate&) override { return {pass}; }
    std::optional<ActiveHappening> GetOrActivateHappening(Model::Happenings::HappeningType) override { return pass; }

private:
    // Holds the meta and the state by shared pointer, so tokens a test sets on the fixture's state
    // are seen through the module too.
    ActiveHappening pass;
};

class SeasonPassViewsTest : public UiTest {
protected:
    // The clock is replaced before the server time is started, so the server time begins from the
    // test's now and not from the machine's.
    void SetUp() override {
        UiTest::SetUp();
        // A function-local static runs its initializer once per process, so the design tables are
        // read for the first test only and kept for the others.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            return true;
        }();
        (void)tables;
        canvas = &MakeCanvas();
        // now is in seconds and the clock in milliseconds. The lambda captures the fixture, so the
        // clock has to be reset before the fixture goes.
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        ::View::Popups::RegisterSystemPopups();
        app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("u1"));
    }
    // The controller goes first, then the module it was reading the pass from, and the real clock
    // returns before the base fixture ends.
    void TearDown() override {
        ctl.reset();
        app.happeningModule.reset();
        Core::Utils::ServerTime::RunOnStart();
        Platform::Clock::Reset();
        UiTest::TearDown();
    }
    // A pass of the skin from day 0 to day 10, activated at day 0; `extra` adds keys
    // to its season-pass section.
    void Run(const std::string& skin, const std::string& extra = "") {
        // The pass has two levels of 10 tokens and a safe goal of 30. tillEnd makes it last until
        // its end date, not for a number of minutes from its activation.
        const std::string text = R"({"id":5,"tpe":"seasonPass","name":"s","start":")" + Date(0) + R"(","end":")" + Date(10) +
                                 R"(","duration":{"minutes":0,"tillEnd":true},"seasonPass":{"skin":")" + skin +
                                 R"(","tokensPerLevelWin":[10],"tokensPerHardLevelWin":[20],)"
                                 R"("levels":[{"goal":10},{"goal":10}],"goldenSafe":{"goal":30})" +
                                 (extra.empty() ? "" : "," + extra) + "}}";
        auto meta = std::make_shared<const Model::Happenings::HappeningMeta>(
            Core::Utils::JsonHelper::FromJson<Model::Happenings::HappeningMetaDto>(text));
        // The 5 must match the id in the JSON above, since it ties the player's record to the
        // meta.
        state = std::make_shared<Model::Players::SubStates::PlayerHappening>(5, Core::Utils::DateTimeOffset{T0 * 1000, 0});
        // Must be in place before the controller's UpdateState below, which looks for a running
        // pass.
        app.happeningModule = std::make_shared<OnePass>(ActiveHappening{meta, state});
        // The skin is handed over as an already finished task with an empty config, so no loading
        // has to be waited for.
        ctl = std::make_shared<SeasonPassCtlImpl>(proxy, SeasonPassGame{}, [](Model::Happenings::SeasonPassSkin) {
            return Platform::Task<SeasonPassSkinConfig>::FromResult(SeasonPassSkinConfig{});
        });
        ctl->UpdateState();
    }
    // Day 0 is the start of the pass; Date(10) is ten times 86400 seconds later, which is its end.
    static std::string Date(int dayAfterT0) { return Model::Happenings::FormatDateTimeOffset({(T0 + dayAfterT0 * day) * 1000, 0}); }
    template <class T>
    T& Make(const std::string& path) {
        // The new object is placed under the canvas. A view that needs another parent calls
        // Templates::Create itself, as the sliding column's test does.
        return Core::UI::Templates::Create<T>(path, [this](const Platform::SceneFile& file) -> Platform::GameObject& {
            return Platform::UITemplates::Instantiate(file, &canvas->transform());
        });
    }
    // Ten frames to the second. The added half rounds to the nearest frame, so 1.1 gives 11 even
    // if the float product falls just short of it.
    void Seconds(float seconds) { pump.Frames(static_cast<int>(seconds * 10 + 0.5f)); }

    // Pumping frames does not change it; a test moves it by hand.
    int64_t now = T0;
    Core::App app;
    // Declared after the app whose address it holds, so it is destroyed before the app is.
    std::shared_ptr<Core::AppLifetime::AppProxy> proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::shared_ptr<Model::Players::SubStates::PlayerHappening> state;
    std::shared_ptr<SeasonPassCtlImpl> ctl;
    Platform::GameObject* canvas = nullptr;
};

TEST_F(SeasonPassViewsTest, TheIconShowsItsSkinCountsDownAndShowsTheIncome) {
    Run("halloween");
    // Three of the ten days are left. The text is compared with later ones instead of a fixed
    // string.
    now = T0 + 7 * day;
    auto& icon = Make<PassView::SeasonPassIconBtn>("Components/SeasonPass/SeasonPassIconBtn");
    icon.Init(app, *ctl);
    EXPECT_TRUE(icon.halloweenIcon->activeSelf());
    EXPECT_TRUE(icon.halloweenAnimIcon->activeSelf());
    EXPECT_FALSE(icon.cabaretIcon->activeSelf());
    EXPECT_FALSE(icon.cabaretAnimIcon->activeSelf());
    const std::string threeDays = icon.timerTxt->DisplayedText();
    EXPECT_FALSE(threeDays.empty());
    // The countdown follows the clock every second and is empty once the pass is over.
    now = T0 + 10 * day - 30;
    // Just over a second, so that the icon's repeated check runs once after the clock has moved.
    Seconds(1.1f);
    EXPECT_NE(icon.timerTxt->DisplayedText(), threeDays);
    EXPECT_FALSE(icon.timerTxt->DisplayedText().empty());
    now = T0 + 10 * day + 1;
    Seconds(1.1f);
    EXPECT_EQ(icon.timerTxt->DisplayedText(), "");

    // Five tokens gained: "+ 5", and the wait ends at the animator's report or 4 s.
    now = T0 + 7 * day;
    // The gain is the difference between the live tokens and those the icon last showed, here 5 -
    // 0.
    state->seasonPass.values.tokens = 5;
    auto income = icon.PlayIncomeAnim();
    EXPECT_EQ(icon.animText->DisplayedText(), "+ 5");
    // 45 frames are 4.5 s, enough for the 4 s limit should the animator report nothing.
    pump.RunUntil([&] { return income.IsCompleted(); }, 45);
    EXPECT_TRUE(income.IsCompletedSuccessfully());
    // Nothing gained: nothing plays.
    ctl->SyncIconDataToReal();
    // The sync has made 5 the shown amount, so the difference is 0 and the returned task is
    // finished from the start.
    EXPECT_TRUE(icon.PlayIncomeAnim().IsCompleted());
}

TEST_F(SeasonPassViewsTest, TheIncomeWaitsUntilTheHudHasSlidBackIn) {
    using ::View::Components::OffScreen::MoveOffScreenByPivot;
    Run("cabaret");
    // The hotel view's right column, hidden by the win screen, holds the icon.
    Platform::GameObject* column = Platform::GameObject::Create("Right", &canvas->transform(), Platform::TransformKind::rect);
    auto* slide = column->AddComponent<MoveOffScreenByPivot>();
    slide->offPivotByNegated = {-1, 0};
    // Half a second is five frames, which the frame counts below rely on.
    slide->animDuration = 0.5f;
    // Created under the column instead of the canvas, since the income has to wait for the part of
    // the view the icon sits in.
    auto& icon = Core::UI::Templates::Create<PassView::SeasonPassIconBtn>(
        "Components/SeasonPass/SeasonPassIconBtn", [column](const Platform::SceneFile& file) -> Platform::GameObject& {
            return Platform::UITemplates::Instantiate(file, &column->transform());
        });
    icon.Init(app, *ctl);
    // Hidden without a slide, so the column is out of place before the first income is asked for.
    slide->Show(false, false, nullptr);
    const std::string before = icon.animText->text;

    // Sliding back in: the gain shows once the column has stopped.
    slide->Show(true, true, nullptr);
    state->seasonPass.values.tokens = 5;
    auto income = icon.PlayIncomeAnim();
    // 0.3 s of the 0.5 s slide: the column is still moving, so the text must not have changed.
    pump.Frames(3);
    EXPECT_EQ(icon.animText->text, before) << "counted while the column moves";
    pump.RunUntil([&] { return icon.animText->text == "+ 5"; }, 10);
    // The gain appeared only once the column had arrived, not merely after some delay.
    EXPECT_TRUE(slide->inPlace());
    pump.RunUntil([&] { return income.IsCompleted(); }, 45);
    EXPECT_TRUE(income.IsCompletedSuccessfully());

    // A column kept hidden holds the income 2 s at most: the routines awaiting it go on.
    ctl->SyncIconDataToReal();
    // The sync before this made 5 tokens the shown amount, so raising them to 7 below is a gain of
    // 2. The column is hidden again and nothing brings it back.
    slide->Show(false, false, nullptr);
    state->seasonPass.values.tokens = 7;
    auto held = icon.PlayIncomeAnim();
    // 1.5 s lies inside the wait of 2 s; the 0.6 s that follow bring the total to 2.1 s, just past
    // it.
    Seconds(1.5f);
    EXPECT_NE(icon.animText->text, "+ 2");
    Seconds(0.6f);
    EXPECT_EQ(icon.animText->text, "+ 2");
    // The animation still runs to its end after the wait has given up, so the caller's task
    // completes normally.
    pump.RunUntil([&] { return held.IsCompleted(); }, 45);
    EXPECT_TRUE(held.IsCompletedSuccessfully());
}

TEST_F(SeasonPassViewsTest, TheOfferIconCountsDownTheOfferWindowAndItsTapOpensTheOffer) {
    using ::View::Popups::SeasonPass::SeasonPassOfferIconBtn;
    ::View::Popups::SeasonPass::RegisterSeasonPassScreens();
    // The delay of 60 minutes and the duration of 1440 add up to 1500 minutes, or 25 hours after
    // the activation.
    Run("cabaret", R"("promo":{"offers":[{"items":[],"productId":"qv.golden_ticket_offer_1"},)"
        R"({"items":[],"productId":"qv.golden_ticket_offer_2"}],"delayMinutes":60,"durationMinutes":1440})");  // ends at 25 h
    // Keeps the flag of each opening, so one comparison checks both how often the offer opened and
    // whether it did so by itself.
    std::vector<bool> opened;
    SeasonPassViews views;
    views.showOfferScreen = [&opened](bool automatic) {
        opened.push_back(automatic);
        return Platform::CompletedTask();
    };
    ctl->SetViews(std::move(views));
    // Two hours in, 23 of the 25 hours are left.
    now = T0 + 2 * 3600;
    auto& icon = Make<SeasonPassOfferIconBtn>(SeasonPassOfferIconBtn::templatePath);
    icon.Init(*ctl);
    icon.Init(*ctl);  // the views give it the controller at every look; the tap is bound once
    EXPECT_EQ(icon.mainBtn->buttonText->DisplayedText(), "23:00:00") << "the clock under a day";
    // 90 seconds before the end, shown as one minute and thirty seconds.
    now = T0 + 25 * 3600 - 90;
    Seconds(1.1f);
    EXPECT_EQ(icon.mainBtn->buttonText->DisplayedText(), "01:30") << "minutes and seconds under an hour";
    now = T0 + 25 * 3600 + 1;
    Seconds(1.1f);
    EXPECT_EQ(icon.mainBtn->buttonText->DisplayedText(), "") << "empty once the offer is over";

    // If the second Init had bound the tap again, this single press would record two openings.
    icon.mainBtn->Press();
    EXPECT_EQ(opened, std::vector<bool>{false}) << "opened once, as the player's own action";
}

TEST_F(SeasonPassViewsTest, TheStartScreenTellsTheStartOrTheEndComing) {
    struct Case {
        const char* skin;
        StartScreenType type;
        const char* description;
    };
    for (const Case& c : {Case{"cabaret", StartScreenType::start, "SeasonPassStartScreen.descriptionStart"},
                          Case{"halloween", StartScreenType::over, "SeasonPassStartScreen.descriptionOver"}}) {
        SCOPED_TRACE(c.skin);
        // Replaces the state, the module and the controller, so each skin starts with a fresh
        // pass.
        Run(c.skin);
        const std::string folder = std::string(c.skin) == "cabaret" ? "CabaretSeason" : "HalloweenSeason";
        auto& screen = Make<PassView::SeasonPassStartScreen>("SeasonPass/" + folder + "/SeasonPassStartScreen");
        screen.Init(app, *ctl, c.type);
        // The text keys are compared and not the translated texts, so the check does not depend on
        // a language.
        EXPECT_EQ(screen.header->key, std::string("SeasonPass.seasonName.") + c.skin);
        EXPECT_EQ(screen.description->key, c.description);
        EXPECT_FALSE(screen.timer->DisplayedText().empty());
        // Continue may destroy the screen within the frames pumped below, so the last check goes
        // through a Ref.
        const Platform::Ref<PassView::SeasonPassStartScreen> shown(&screen);
        screen.StartTask();
        // Gives the screen time to open before its button is used.
        Seconds(0.6f);
        ASSERT_NE(screen.continueBtn.Get(), nullptr);
        screen.continueBtn->onClick.Invoke();
        Seconds(0.6f);
        EXPECT_TRUE(!shown || shown->IsFinishingOrFinished()) << "continue closes it";
    }
}

// The chain as the avatar pane reaches the season pass through it.
class PassRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    explicit PassRoutines(SeasonPassCtl& pass) : pass(pass) {}
    Platform::Task<void> RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext) override {
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { return Platform::CompletedTask(); }
    void StopPeriodicallyUpdate() override {}
    bool inRoutineChain() const override { return false; }
    SeasonPassCtl* seasonPassCtl() const override { return &pass; }

private:
    // A plain reference to the fixture's controller, so the app must drop these routines before
    // the controller is released.
    SeasonPassCtl& pass;
};

TEST_F(SeasonPassViewsTest, TheAvatarPanesGoldenFrameFollowsTheTicketWhileItShows) {
    Run("cabaret");
    app.appRoutines = std::make_shared<PassRoutines>(*ctl);
    app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, app.playerProxy);
    // The shortcut asks the controller at each call instead of storing an answer, so a ticket
    // credited later is found.
    app.shortcuts->SetGoldenTicketSource([this] { return ctl->HoldsGoldenTicket(); });
    Platform::GameObject& root = *Platform::GameObject::Create("AvatarPane");
    auto* pane = root.AddComponent<::View::Components::AvatarPane>();
    pane->commonPane = Platform::GameObject::Create("Common");
    pane->goldenPane = Platform::GameObject::Create("Golden");
    // Both frames are under the root, so destroying the root removes them as well.
    pane->commonPane->transform().SetParent(&root.transform(), false);
    pane->goldenPane->transform().SetParent(&root.transform(), false);
    pane->Init(app, true);
    EXPECT_TRUE(pane->commonPane->activeSelf());
    EXPECT_FALSE(pane->goldenPane->activeSelf());

    // The ticket credited while the pane shows: the golden frame at once.
    Core::Commands::Happenings::GiveGoldenTicket(app, state->seasonPass);
    // No frame is pumped after the ticket is given: the pane has to react to the change itself and
    // not to a timer.
    EXPECT_TRUE(pane->goldenPane->activeSelf());
    EXPECT_FALSE(pane->commonPane->activeSelf());

    // The pane goes while the app and the controller it was set up with still exist.
    Platform::GameObject::DestroyImmediate(&root);
    // Let go here, because TearDown releases the controller these routines refer to and does not
    // clear them.
    app.appRoutines.reset();
}

TEST_F(SeasonPassViewsTest, TheDoubleWinTagEndsTwoDaysAfterItsStart) {
    Run("cabaret");
    auto& tag = Make<PassView::TagSaleTimer>("SeasonPass/CabaretSeason/TagSaleTimer");
    int taps = 0;
    // Without a double win stored the tag keeps its text.
    tag.Init(app, *ctl, [&] { ++taps; });
    EXPECT_EQ(tag.timerTxt->DisplayedText(), "");
    // Starts at day 1, so the two days end at day 3.
    state->seasonPass.values.doubleWinLastStartDate = (T0 + day) * 1000;
    // One hour in, 47 hours are left, a little under two days, which the tag rounds up to 2.
    now = T0 + day + 3600;
    Seconds(1.1f);
    EXPECT_EQ(tag.timerTxt->DisplayedText(), Core::Nls::TextId::Universal_daysPlural.GetText(2))
        << "from a day on the days left, rounded up";
    // Two seconds before the end.
    now = T0 + 3 * day - 2;
    Seconds(1.1f);
    EXPECT_EQ(tag.timerTxt->DisplayedText(), "00:02");
    // Exactly at the end, with nothing added: the window no longer includes this moment.
    now = T0 + 3 * day;
    Seconds(1.1f);
    EXPECT_EQ(tag.timerTxt->DisplayedText(), "");
    // The tap is still passed on once the time is over, and one press gives one call.
    tag.mainBtn->onClick.Invoke();
    EXPECT_EQ(taps, 1);
}

}  // namespace
