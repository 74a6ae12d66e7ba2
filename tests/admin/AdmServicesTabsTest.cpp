// The admin panel's outside services and live events on the player's road: the
// integrations tab drives the social login through its door, the push prompt and the
// crash and error reporters' testers; the live-events tab opens the help pages and
// drives a fake marathon's group and made-up table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "AdmAppFixture.h"
#include "admin/AdmPopup.h"
#include "admin/tabs/FakeHappenings.h"
#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/FacebookModule.h"
#include "common/ServiceSettings.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/tables/DesignTables.h"
#include "events/EventsHappenings.h"
#include "events/HappeningModule.h"
#include "events/marathon/FakeMarathonService.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Links.h"
#include "platform/files/WriteQueue.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "scene/HotelSceneLoader.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/SdkManager.h"
#include "services/crash/CrashReporter.h"
#include "services/crash/CrashlyticsTester.h"
#include "services/crash/SentryTester.h"
#include "shell/AdmModule.h"
#include "shell/AppLifetimeScope.h"
#include "shell/main/MainImpl.h"
#include "support/TestTemplates.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/HotelViewScreen.h"

namespace {

using Core::Managers::Crash::CrashReporter;
using Core::Managers::Sdk::OneSignalAdapter;
using FakeMarathon = Core::AppModule::Happenings::Marathon::Service::FakeMarathonService;

// The social login as the shell's module answers it, recording what the panel asks.
class RecordingFacebook final : public Core::AppModule::FacebookModule {
public:
    int32_t fbConnectRewardGems() const override { return 2; }
    // Calls are counted, not flagged: the count tells a test how often the panel asked, and
    // IsInitialized() is derived from it.
    void Init() override { ++inits; }
    bool IsEnabled() const override { return enabled; }
    bool IsInitialized() const override { return inits > 0; }
    bool IsConnected() const override { return connected; }
    bool IsLoggedIn() const override { return loggedIn; }
    // Both flags are set before the callback runs, and the callback runs inside this call.
    // Whatever it asks about the login therefore already reads true, and its effects can be
    // checked with no frame in between.
    void Connect(std::function<void()> callback) override {
        connected = loggedIn = true;
        callback();
    }
    void Disconnect() override { connected = loggedIn = false; }
    // Notes the reward flag and drops both callbacks without calling them, so nothing that waits
    // on them goes on. One entry is added per call, which lets a test check the number of calls as
    // well as their flag.
    void OnLoggedIn(bool doLoginReward, std::function<void()>, std::function<void()>) override {
        loginRewards.push_back(doLoginReward);
    }
    void LogInAppPurchase(float, const std::string&) override {}
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> GetSelfAvatar() const override { return nullptr; }

    // Open to the test, which flips them while the panel is up. The module starts disabled and
    // logged out.
    bool enabled = false, connected = false, loggedIn = false;
    int inits = 0;
    std::vector<bool> loginRewards;
};

// A running season pass as the live-events tab's time skip sees it: the pass only.
class RunningSeasonPass final : public Core::AppModule::Happenings::SeasonPass::SeasonPassCtl {
public:
    using State = Core::AppModule::Happenings::SeasonPass::State;
    // Filled by the test before the panel opens. state() reports inProgress whether or not this
    // holds a value.
    std::optional<Model::Happenings::ActiveHappening> running;
    // These are members because lastPopupScreenState(), ah() and hasGoldenTicket() return
    // references. A temporary made inside those getters would be gone by the time the caller reads
    // it.
    Model::Players::SubStates::PlayerHappeningSeasonPassState snapshot{std::nullopt};
    Platform::ReactiveProperty<bool> ticket{false};

    const Model::Players::SubStates::PlayerHappeningSeasonPassState& lastPopupScreenState() const override {
        return snapshot;
    }
    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return running; }
    bool isIconBtnVisible() const override { return false; }
    State state() const override { return State::inProgress; }
    const Platform::ReadOnlyReactiveProperty<bool>& hasGoldenTicket() const override { return ticket; }
    bool showGoldenTicketInShop() const override { return false; }
    int32_t realTokens() const override { return 0; }
    int32_t realLevel() const override { return 0; }
    std::optional<std::string> productId() const override { return std::nullopt; }
    bool slowAssets() const override { return false; }
    int32_t iconTokens() const override { return 0; }
    int32_t iconLevel() const override { return 0; }
    bool isOfferIconBtnVisible() const override { return false; }
    const Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig* skinConfig() const override { return nullptr; }
    // The routines and screens hand back finished tasks, so a caller that awaits one goes on
    // without needing a frame.
    Platform::Task<void> RunRoutineUpdate() override { return Platform::CompletedTask(); }
    void SyncIconDataToReal() override {}
    void UpdateState() override {}
    bool IsMaxLevelReached() const override { return false; }
    bool IsGoldenSafeReached() const override { return false; }
    void OnIconBtnClick(Platform::Transform*) override {}
    void UpdateLastPopupState() override {}
    void OnOfferIconBtnClick() override {}
    bool CanStartSeasonPassLesson(Model::Happenings::SeasonPassSkin) const override { return false; }
    bool IsDiscountActive(int64_t) const override { return false; }
    bool IsDoubleWinActive(int64_t) const override { return false; }
    std::optional<std::string> GetCurrentSaleValue() const override { return std::nullopt; }
    std::optional<std::string> GetCurrentFullPrice() const override { return std::nullopt; }
    Platform::Task<void> ShowPopup(bool) override { return Platform::CompletedTask(); }
    Platform::Task<void> ShowOfferScreen(bool) override { return Platform::CompletedTask(); }
    Platform::Task<void> AfterOfferBuy() override { return Platform::CompletedTask(); }
};

class PassRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    std::shared_ptr<RunningSeasonPass> pass;
    // Lends a raw pointer while the shared pointer keeps ownership. It is null until a pass is
    // set, and valid as long as `pass` holds the same object.
    Core::AppModule::Happenings::SeasonPass::SeasonPassCtl* seasonPassCtl() const override { return pass.get(); }
    Platform::Task<void> RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext) override {
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { return Platform::CompletedTask(); }
    void StopPeriodicallyUpdate() override {}
    bool inRoutineChain() const override { return false; }
};

class AdmServicesTabsTest : public AdmTests::AdmAppFixture {
protected:
    void SetUp() override {
        MakeApp("hotel-adm-services-", [] {});
        Grant();
        Start();
    }
    void TearDown() override {
        // The panel goes first, while the app it was opened on still stands. It is null when a
        // test stopped before opening it.
        if (auto* panel = View::Adm::AdmPopup::current()) panel->HideAndClose();
        // The testers live until the process ends: not into the next test.
        using namespace Core::Managers::Sdk::Adapters::Helpers;
        for (auto* tester : Platform::SceneManager::FindObjectsOfType<CrashlyticsTester>())
            Platform::GameObject::DestroyImmediate(&tester->gameObject());
        for (auto* tester : Platform::SceneManager::FindObjectsOfType<SentryTester>())
            Platform::GameObject::DestroyImmediate(&tester->gameObject());
        AdmAppFixture::TearDown();
        // The marathon service keeps static state, such as the slow-internet switch, that outlives
        // the app of a single test. It is cleared after the app is down.
        FakeMarathon::ResetStatic();
    }

    // Goes the player's way: the button on the hotel view, two frames for the panel to come up,
    // then the tab by its label. The ASSERT leaves only this helper when the panel is missing; the
    // calling test runs on and fails at its later steps.
    void Open(const std::string& tab) {
        main->hotelViewScreen()->admBtn->Press();
        Pump(2);
        ASSERT_NE(View::Adm::AdmPopup::current(), nullptr);
        Press(tab);
    }
    // Compares whole labels, so a part of a label does not match. It answers without pressing,
    // which suits checks that a button is absent.
    bool HasButton(const std::string& label) const {
        const auto buttons = gui.Buttons();
        return std::find(buttons.begin(), buttons.end(), label) != buttons.end();
    }
};

TEST_F(AdmServicesTabsTest, TheSocialLoginSectionAsksTheShellsModuleThroughItsDoorAndThePushPromptGrantsPermission) {
    auto facebook = std::make_shared<RecordingFacebook>();
    // The app and the test share the object: the panel asks it through the app while the test
    // flips its flags and reads its records. It is swapped in before the panel opens.
    app->facebookModule = facebook;
    // The id and name labels come from the player's data and not from the module, so they are
    // drawn even while the module is disabled.
    player->facebook.user.id = "fb-7";
    player->facebook.user.firstName = "Ada";
    Open("Integrations");
    Press("[+] Facebook");
    Pump();
    // Disabled: its seven labels and no button.
    for (const char* line : {"label [Facebook]", "label IsEnabled: False", "label IsInitialized: False",
                             "label IsConnected: False", "label IsLoggedIn: False", "label userId: fb-7",
                             "label firstName: Ada"})
        EXPECT_TRUE(gui.Drew(line)) << line;
    EXPECT_FALSE(HasButton("Facebook - Init()"));
    // The panel asks IsEnabled() again on a later pass, so the flag can change under an open
    // section. The frame that follows draws the buttons before one is pressed.
    facebook->enabled = true;
    Pump();
    Press("Facebook - Init()");
    EXPECT_EQ(facebook->inits, 1);
    // A login that ends logged in is handled without the login reward.
    Press("Facebook - Connect");
    // The fake calls back inside Connect, so the record is there without a frame. The size must be
    // checked by an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(facebook->loginRewards.size(), 1u);
    EXPECT_FALSE(facebook->loginRewards.front());
    Pump();
    EXPECT_TRUE(gui.Drew("label IsConnected: True"));
    Press("Facebook - Disconnect");
    EXPECT_FALSE(facebook->connected);
    Pump();
    EXPECT_TRUE(HasButton("Facebook - Connect"));
    Press("Copy App Hashes For Facebook");

    auto& push = OneSignalAdapter::instance();
    // The adapter is one instance for the whole process, so this takes a full copy, not a
    // reference, and the last line of the test writes it back. The checks in between are EXPECTs,
    // which don't leave the test early and skip that.
    const auto before = push;
    push.fake = false;
    push.InitOneSignal(true);
    // Set after the init call, so the prompt starts from NotDetermined whatever the init left
    // here.
    push.permission = OneSignalAdapter::NotificationPermission::NotDetermined;
    Press("[+] OneSignal");
    Pump();
    EXPECT_TRUE(gui.Drew("label NotificationPermission: NotDetermined"));
    Press("PromptForPushNotificationsWithUserResponse");
    Pump();
    // The answer to the prompt shows in two places: the permission itself and the subscription
    // line, which now reads opted in.
    EXPECT_TRUE(gui.Drew("label NotificationPermission: Authorized"));
    EXPECT_TRUE(gui.Drew("label PushSubscriptionState: optedIn: True, permission: Authorized, externalUserId: False"));
    push = before;
}

TEST_F(AdmServicesTabsTest, TheCrashTestsReachTheCrashReporterAndThePanelDrawsOnAfterAThrow) {
    Core::Managers::Sdk::SdkManager::InitFirebase();
    // The label read right after opening must say initialized: True, so the init has to be over
    // before the panel is drawn.
    Core::Managers::Analytics::FirebaseAdapter::WaitForInit();
    // Reports gather in a list shared by the process. The checks below read its last entry and
    // count over all of it, so entries left from earlier tests would mix in.
    CrashReporter::ClearReports();
    Platform::LogCapture quiet;
    Open("Integrations");
    EXPECT_TRUE(gui.Drew("label [Firebase] initialized: True, IsCollectionEnabled:True"));

    // Out of the GUI pass: reported, and the panel is there on the next pass.
    Press("throw");
    // Must hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(CrashReporter::Reports().empty());
    // A thrown error is looked for inside its report, which may hold more than the message. The
    // report of LogException is compared whole, as it is the message alone.
    EXPECT_NE(CrashReporter::Reports().back().find("[FirebaseTest] Test exception please ignore"), std::string::npos);
    Pump();
    EXPECT_NE(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_TRUE(gui.Drew("button LogException"));

    Press("LogException");
    EXPECT_EQ(CrashReporter::Reports().back(), "[FirebaseTest] Test LogException");

    // The routine throws on a later frame; its host goes 5 s after it came.
    const size_t reports = CrashReporter::Reports().size();
    Press("throw from coroutine");
    // Nothing is reported inside the press itself: the throw comes from the routine, once frames
    // run. The next check wants exactly one report more, so a second one would fail too.
    EXPECT_EQ(CrashReporter::Reports().size(), reports);
    Pump(12);
    ASSERT_EQ(CrashReporter::Reports().size(), reports + 1);
    EXPECT_NE(CrashReporter::Reports().back().find(Core::Managers::Sdk::Adapters::Helpers::CrashlyticsTester::routineMessage),
              std::string::npos);
    // A frame lasts 1/60 s of game time, so 300 frames are 5 s. With the 12 before them, 312
    // frames or 5.2 s have passed since the press, just beyond the life of the host object.
    Pump(300);
    EXPECT_EQ(Platform::SceneManager::FindObjectsOfType<Core::Managers::Sdk::Adapters::Helpers::EmptyMB>().size(), 0u);

    // The frame tester throws on its first frame, then on every 61st.
    const auto thrown = [] {
        // Counts over the whole list by the tester's own mark, so the reports of the earlier
        // presses are left out and the result is a running total, not the number since the last
        // call.
        size_t count = 0;
        for (const auto& report : CrashReporter::Reports())
            if (report.find("(CrashlyticsTester)") != std::string::npos) ++count;
        return count;
    };
    Press("CrashlyticsTester(60s)");
    Pump(2);
    EXPECT_EQ(thrown(), 1u);
    // Together with the two frames before, 62 have run: enough for the second throw and far too
    // few for a third.
    Pump(60);
    EXPECT_EQ(thrown(), 2u);

    Press("Debug");
    Pump();
    EXPECT_TRUE(gui.Drew("label LogLevel: Debug"));
    // Pressed last so that the test does not end with the level at Debug.
    Press("Info");
    Core::Managers::Analytics::FirebaseAdapter::SetSink(nullptr);
}

TEST_F(AdmServicesTabsTest, EachSentryTesterWritesItsErrorLineEveryDelay) {
    // Set before the tester is made, as its error line is expected to carry this id.
    player->userId = "p";  // the grant's player
    Open("Integrations");
    Press("[+] Sentry");
    // Begins after the section is open, so lines written while the panel came up are not in the
    // capture.
    Platform::LogCapture log;
    // Pressed twice on purpose. Each press adds a tester of its own, so every delay that passes
    // brings two lines, and a second press that replaced the first tester would show as half the
    // count.
    Press("SentryTester(30s)");
    Press("SentryTester(30s)");
    // Looks only at lines of error level, so the same text written at another level would not
    // count.
    const auto errors = [&log] {
        size_t count = 0;
        for (const auto& line : log.Lines(Platform::LogLevel::error))
            if (line.find("TestSentryError") != std::string::npos) ++count;
        return count;
    };
    // A frame is 1/60 s, times 60 gives one second, so the 30 s delay takes about 30 frames.
    Platform::Time::SetTimeScale(60);  // a second of game time each frame
    // The checks fall at 25, 35 and 65 seconds, each about five away from the writes due at 30 and
    // 60. The expected counts are 0, 2 and 4, and a frame more or less does not change them.
    Pump(25);
    EXPECT_EQ(errors(), 0u);
    Pump(10);
    EXPECT_EQ(errors(), 2u);
    EXPECT_TRUE(log.Contains("UserId:p"));
    Pump(30);
    EXPECT_EQ(errors(), 4u);
}

// GoogleTest runs suites whose name ends in DeathTest ahead of the others, before those can start
// threads. No fixture is used, as forcing a crash needs no app.
TEST(AdmCrashReporterDeathTest, EveryForcedCrashEndsTheProcessAfterNamingItself) {
    // In this style the child process starts the test program anew and runs up to the crashing
    // statement, instead of going on from a bare fork, which is unreliable once other threads
    // exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using Core::Managers::Crash::ForcedCrashKind;
    // Each kind dies in a child of its own, so the loop reaches the next one. The text is a
    // pattern matched against the child's stderr, so the crash must both end the process and write
    // its name there first.
    for (const auto kind : {ForcedCrashKind::Abort, ForcedCrashKind::FatalError, ForcedCrashKind::AccessViolation,
                            ForcedCrashKind::PureVirtualFunction})
        EXPECT_DEATH(CrashReporter::ForceCrash(kind), std::string("Forced crash: ") + CrashReporter::NameOf(kind));
}

TEST_F(AdmServicesTabsTest, TheLiveEventsTabOpensItsHelpPagesAndDrivesAFakeMarathonsGroupAndTable) {
    auto settings = Core::ServiceSettings{};
    settings.marathonHelpUrl = "https://help.invalid/marathon";
    settings.seasonPassHelpUrl = "https://help.invalid/season-pass";
    // Replaces the settings for the whole process, which is why the test resets them at its end.
    Core::ServiceSettings::Set(settings);
    // The opened addresses are compared as a complete list further down, so one left by an earlier
    // test would break the match.
    Platform::Device::ClearOpenedUrls();
    auto& module = *app->happeningModule;
    auto dto = View::Adm::FakeHappenings::NewFake(module, "marathon", Core::Utils::ServerTime::GetTimeUnixMillis());
    dto.marathon = Model::Happenings::MarathonDto{7, 10, "likes", std::nullopt, {},
                                                  std::vector<Model::Happenings::LeagueDto>{}};
    // The module has to know the event and the player has to have an active record of it before
    // the tab is opened. The later lines follow GetActive(dto.id) without a null check and rely on
    // that record.
    module.AdmUpdateFakeHappening(dto);
    ASSERT_NE(module.GetHappeningMeta(dto.id), nullptr);
    player->marathons.GetOrAddActive(dto.id);
    using GroupSet = Model::GameEvents::GameEvents<Model::GameEvents::Events::MarathonGroupSetEvent>;
    int groupEvents = 0;
    // The handler holds a reference to the local counter, so it must be removed before the test
    // returns. Otherwise a later event would write to a variable that is gone.
    const auto heard = GroupSet::Add([&groupEvents](const auto&) { ++groupEvents; });
    Open("Happenings");
    Press("Happenings/marathon");
    Press("Happenings/seasonPass");
    EXPECT_EQ(Platform::Device::OpenedUrls(),
              (std::vector<std::string>{"https://help.invalid/marathon", "https://help.invalid/season-pass"}));

    const std::string block = "Happenings/Marathon " + std::to_string(dto.id) + "/";
    Press(block + "edit marathon");
    Pump();
    // The table's fields exist only once a group is set, so a missing field is the expected state
    // here.
    EXPECT_FALSE(gui.FieldText(block + "group/fake group size/value").has_value()) << "no table without a group";
    Press(block + "group/has group");
    EXPECT_EQ(player->marathons.GetActive(dto.id)->groupId, "00000000-0000-0000-0000-000000000000");
    // The event is raised within the press, so no frame is needed before counting.
    EXPECT_EQ(groupEvents, 1);
    Pump();
    EXPECT_TRUE(gui.Drew("text Fake group has 0 players"));
    // A size applies a new table of that many rows; 0 changes nothing.
    Type(block + "group/fake group size/value", "5");
    Press(block + "group/fake group size/apply");
    Pump();
    EXPECT_TRUE(gui.Drew("text Fake group has 5 players"));
    Type(block + "group/fake group size/value", "0");
    Press(block + "group/fake group size/apply");
    Pump();
    EXPECT_TRUE(gui.Drew("text Fake group has 5 players"));
    // A refill keeps the current size: the five rows stay five.
    Press(block + "group/Refill group");
    Pump();
    EXPECT_TRUE(gui.Drew("text Fake group has 5 players"));
    Press(block + "group/Slow internet");
    Press(block + "group/apply");
    EXPECT_TRUE(FakeMarathon::slowInternet());
    // Clears the rows of the table only. Dropping the group from the player's record is the
    // separate "no group" button, pressed next.
    Press(block + "group/Clear group");
    Pump();
    EXPECT_TRUE(gui.Drew("text Fake group has 0 players"));
    Press(block + "group/no group");
    EXPECT_FALSE(player->marathons.GetActive(dto.id)->groupId.has_value());
    // One event for setting the group and one for dropping it. Applying a size, refilling and
    // clearing the table raised none.
    EXPECT_EQ(groupEvents, 2);
    GroupSet::Remove(heard);
    FakeMarathon::SetSlowInternet(false);
    Core::ServiceSettings::Reset();
}

// The fake list's next id: below every id the module knows, and below zero.
int32_t NextFakeId(Core::AppModule::Happenings::HappeningModule& module) {
    // Starting from 0 keeps the result at -1 or lower even when the module has no events or only
    // positive ids. With ids 5 and -3 it gives -4; with 5 alone it gives -1.
    int32_t smallest = 0;
    for (const auto& meta : module.AdmGetAllEventMetas()) smallest = std::min(smallest, meta->id);
    return smallest - 1;
}

TEST_F(AdmServicesTabsTest, AFakeMarathonsGoalsAndLeaguesAreEditedInPlaceAndADateButtonHandsItOver) {
    auto& module = *app->happeningModule;
    // Worked out before anything is handed over. Once the new fake is in the module it is itself
    // the smallest id, and the same call would answer one lower.
    const int32_t id = NextFakeId(module);
    Open("Happenings");
    Press("Happenings/+ marathon");
    Pump();
    const std::string md = "Happenings/Fake/marathon/";
    EXPECT_EQ(gui.FieldText(md + "groupSize"), "100");
    EXPECT_TRUE(gui.Drew("label personalGoals: 3"));
    // The brackets mark the chosen entry, so a new marathon starts on likes.
    EXPECT_TRUE(gui.Drew("toolbar [likes]|smiles"));
    EXPECT_EQ(gui.FieldText("Happenings/Fake/pass").has_value(), true) << "a marathon has a pass date";
    // A personal goal one above the last, paying 100 coins.
    Press(md + "personalGoals/+1");
    Pump();
    EXPECT_TRUE(gui.Drew("label personalGoals: 4"));
    // Goals are numbered from 0, so "goal 3" is the fourth, just added. Leagues below are numbered
    // from 1.
    EXPECT_EQ(gui.FieldText(md + "personalGoals/goal 3/goal"), "21");
    EXPECT_EQ(gui.FieldText(md + "personalGoals/goal 3/reward 0/count"), "100");

    // Leagues: a sixth league of 3000 coins below a new promotion place, and back.
    Press(md + "leagues/+1");
    Pump();
    // With a group of 100 the new league's placeDown is 80, and League 5, until now the last, gets
    // a placeUp of 20.
    EXPECT_EQ(gui.FieldText(md + "leagues/League 6/placeDown"), "80");
    EXPECT_EQ(gui.FieldText(md + "leagues/League 6/tier 0/reward 0/count"), "3000");
    EXPECT_EQ(gui.FieldText(md + "leagues/League 5/placeUp"), "20");
    Press(md + "leagues/-1");
    Pump();
    EXPECT_FALSE(gui.FieldText(md + "leagues/League 6/placeDown").has_value());
    EXPECT_EQ(gui.FieldText(md + "leagues/League 5/placeUp"), "0") << "the last league promotes nobody";
    // Places are cut toward zero from the group size.
    Type(md + "groupSize", "33");
    Press(md + "leagues/+1");
    Pump();
    // The same shares of a group of 33 are 26.4 and 6.6, which become 26 and 6. Rounding to the
    // nearest would give 7 for the second, so that value tells the two apart.
    EXPECT_EQ(gui.FieldText(md + "leagues/League 6/placeDown"), "26");
    EXPECT_EQ(gui.FieldText(md + "leagues/League 5/placeUp"), "6");
    // A place of 0 is handed over as no value at all, which the check on the first league below
    // relies on.
    Type(md + "leagues/League 1/placeUp", "0");
    Press(md + "smiles");

    // "(passed)": the pass date behind, the end six hours ahead, and the module has it.
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixMillis();
    Press("Happenings/Fake/=now + 6h (passed)");
    Pump();
    EXPECT_FALSE(gui.FieldText(md + "groupSize").has_value()) << "the editor closed";
    const auto meta = module.GetHappeningMeta(id);
    ASSERT_NE(meta, nullptr);
    // The button reads the clock itself, slightly later than `now`, so the dates are compared
    // within five seconds. The pass date lies one hour back.
    EXPECT_NEAR(double(meta->pass.unixMillis - now), -3600e3, 5e3);
    EXPECT_NEAR(double(meta->end.unixMillis - now), 6 * 3600e3, 5e3);
    // A reference into the map of handed definitions, not a copy. It is good only while that entry
    // stays, and the map is cleared after its last use.
    const auto& handed = View::Adm::FakeHappenings::Handed().at(id).marathon;
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->target, "smiles");
    EXPECT_EQ(handed->groupSize, 33);
    ASSERT_EQ(handed->leagues->size(), 6u);
    // The 0 typed into League 1 has arrived as an empty value.
    EXPECT_FALSE(handed->leagues->front().placeUp.has_value());
    EXPECT_EQ(handed->personalGoals.back().goal, 21);

    // "edit" opens it again as handed; "Cancel" hands nothing.
    Press("Happenings/FakeList/" + std::to_string(id) + "/edit");
    Pump();
    EXPECT_EQ(gui.FieldText(md + "groupSize"), "33");
    // This 50 stays in the editor: after "Cancel" the handed definition still says 33.
    Type(md + "groupSize", "50");
    Press("Happenings/Fake/Cancel");
    Pump();
    EXPECT_EQ(View::Adm::FakeHappenings::Handed().at(id).marathon->groupSize, 33);
    EXPECT_TRUE(gui.Drew("button + marathon"));
    // The fake is taken out of the module and the handed definitions are emptied as well, since
    // removing it from one does not stand in for the other.
    module.AdmRemoveFakeHappening(id);
    View::Adm::FakeHappenings::Handed().clear();
}

TEST_F(AdmServicesTabsTest, AFakeSeasonPassKeepsAGoalOfAtLeastOneAndItsTimeSkipMovesTheRunningPassesDates) {
    auto& module = *app->happeningModule;
    // A running pass with a stored double-win start and no discount start.
    auto record = std::make_shared<Model::Players::SubStates::PlayerHappening>(99, Core::Utils::ServerTime::GetUtcNow());
    record->seasonPass.values.doubleWinLastStartDate = int64_t{1'700'000'000'000};
    // The player and the running pass below share this one record, and the test keeps its own hold
    // on it to read the dates after the skip.
    player->happenings.Add(record);
    auto routines = std::make_shared<PassRoutines>();
    routines->pass = std::make_shared<RunningSeasonPass>();
    // The first slot is null, so the pass offers nothing but the player's record for the skip to
    // move.
    routines->pass->running = Model::Happenings::ActiveHappening{nullptr, record};
    // Put in place before the panel opens: the tab reaches the running pass through these
    // routines.
    app->appRoutines = routines;

    const int32_t id = NextFakeId(module);
    Open("Happenings");
    Press("Happenings/+ seasonPass");
    // The levels are folded away at first, and their fields can be read only once the section is
    // open.
    Press("Happenings/Fake/seasonPass/[+] Levels");
    Pump();
    const std::string sp = "Happenings/Fake/seasonPass/";
    EXPECT_EQ(gui.FieldText(sp + "levelCond/hotel"), "2");
    EXPECT_EQ(gui.FieldText(sp + "levelCond/level"), "35");
    EXPECT_EQ(gui.FieldText(sp + "Level 4/goal"), "20");
    // A new level's goal reads 1 from the next pass; "x" goes while more than one is left.
    Press(sp + "+ Add level");
    // Two passes, because the raised goal shows one pass after the level first appears.
    Pump(2);
    EXPECT_EQ(gui.FieldText(sp + "Level 5/goal"), "1");
    // Goes from the last level down to 2, so that a removal does not shift the number of a level
    // still to be pressed.
    for (int level = 5; level > 1; --level) Press(sp + "Level " + std::to_string(level) + "/x");
    Pump();
    EXPECT_FALSE(gui.FieldText(sp + "Level 2/goal").has_value());
    // Goes straight to the GUI because the button should not be there. The press is counted in
    // missedPresses, and that one expected miss is cleared right after the check.
    gui.Press(sp + "Level 1/x");
    Pump();
    EXPECT_EQ(gui.missedPresses.size(), 1u) << "the last level stays";
    gui.missedPresses.clear();
    Type(sp + "Level 1/goal", "0");
    Pump();
    // The same floor holds for typed values: 0 comes back as 1.
    EXPECT_EQ(gui.FieldText(sp + "Level 1/goal"), "1");

    // One day skipped: the definition's dates and the running pass's stored one.
    const std::string start = gui.FieldText("Happenings/Fake/start").value_or("");
    // The start text was read just before this, since the skip rewrites it and the old value is
    // needed for comparison.
    Type("Happenings/Fake/skip/days", "1");
    Press("Happenings/Fake/skip/Skip");
    // The stored date is in milliseconds, so a day is 86'400'000 and the result is
    // 1'699'913'600'000. MovedEarlier() below takes its day in seconds, 86'400.
    EXPECT_EQ(record->seasonPass.values.doubleWinLastStartDate, int64_t{1'700'000'000'000} - 86'400'000);
    // A date that was not set stays unset; the skip must not make one up.
    EXPECT_FALSE(record->seasonPass.values.discountLastStartDate.has_value());
    // The skip also hands the definition over, with no date button pressed: it is among the handed
    // ones and the module knows its id.
    const auto& handed = View::Adm::FakeHappenings::Handed().at(id);
    EXPECT_EQ(handed.start, View::Adm::FakeHappenings::MovedEarlier(start, 86'400));
    // Both optionals are checked before the size is read, as reading through an empty one is
    // undefined.
    ASSERT_TRUE(handed.seasonPass && handed.seasonPass->levels);
    EXPECT_EQ(handed.seasonPass->levels->size(), 1u);
    EXPECT_NE(module.GetHappeningMeta(id), nullptr);
    module.AdmRemoveFakeHappening(id);
    View::Adm::FakeHappenings::Handed().clear();
    app->appRoutines.reset();
}

}  // namespace
