// The admin panel on the player's road: the hotel view and the window's key open it
// for a player with the developer's rights only; its tabs are driven through the
// scripted GUI by label path, their changes run as commands and reach the player file,
// and the panel keeps its tab in its state file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "admin/AdmPopup.h"
#include "admin/AdmPopupState.h"
#include "admin/tabs/AdmTutorialTab.h"
#include "admin/tabs/StartLevelPreset.h"
#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppRoutines.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/player/PlayerProgressSync.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Hotels.h"
#include "events/HappeningModule.h"
#include "events/seasonpass/SeasonPassCtlImpl.h"
#include "foundation/core/files/OneBooleanFile.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsShell.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/scenario/Scenario.h"
#include "platform/Log.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/sync/HttpClient.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/ui/Text.h"
#include "platform/input/KeyPresses.h"
#include "platform/camera/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "scene/HotelSceneLoader.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/NotificationModule.h"
#include "shell/AdmModule.h"
#include "shell/AppLifetimeScope.h"
#include "shell/main/AdmPanelOpener.h"
#include "shell/main/MainImpl.h"
#include "support/TestTemplates.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/AppUpdatePopup.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/DiskIsFullPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "ui/screens/test/TestScreens.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/HotelViewScreen.h"

namespace {

using Core::AppModule::Routines::AppRoutinesContext;
using Model::Players::PlayerItemId;

constexpr float frame = 1.0f / 60.0f;

class RecordingRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    std::vector<AppRoutinesContext> runs;
    Platform::Task<void> RunHotelViewRoutines(AppRoutinesContext context) override {
        runs.push_back(context);
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { return Platform::CompletedTask(); }
    void StopPeriodicallyUpdate() override {}
    bool inRoutineChain() const override { return false; }
};

class AdmPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Platform::LogCapture quiet;
        Core::Constants::Initialize();
        Model::GameData::DesignTables::Init();
    }
    static void TearDownTestSuite() { Platform::Resources::ResetSearchPath(); }

    void SetUp() override {
        Platform::FrameLoop::Reset();
        Core::Utils::Engine::Interacts::Clear();
        TestSupport::AddStandInTemplates();
        folder = std::filesystem::temp_directory_path() /
                 ("hotel-adm-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        Platform::DataFolder::SetPath(folder.string());
        root = Platform::LifetimeScope::CreateRoot();
        scope = root->CreateChild(&Core::AppLifetime::AppLifetimeScope::Install);
        app = scope->Resolve<Core::App>();
        scope->Resolve<Core::AppLifetime::AppProxy>()->SetApp(app.get());
        player = std::make_shared<Model::Players::Player>("p");
        app->playerProxy->SetPlayer(player);
        app->appRoutines = routines;
        // As automated starts do: no lesson takes the hotel view over.
        app->tutorialModule->setAutoStartEnabled(false);
        Platform::Gui::SetBackend(&gui);
    }
    void TearDown() override {
        if (auto* panel = View::Adm::AdmPopup::current()) panel->HideAndClose();
        Platform::Gui::SetBackend(nullptr);
        if (main) app->mainProxy->SetMain(nullptr);
        main.reset();
        scope->Dispose();
        root->Dispose();
        Platform::FrameLoop::Reset();
        Platform::Time::SetTimeScale(1);
        Platform::DataFolder::ResetPath();
        Platform::Files::WriteQueue::Shared().WaitAll();
        std::filesystem::remove_all(folder);
    }

    void Grant() {
        app->adm->InitWithoutFile(Core::Managers::Network::DeveloperToolsDto{true, "p", "2099-01-01T00:00:00Z"});
    }
    static void Pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) Platform::FrameLoop::RunFrame(frame);
    }
    // Hotel 1 loaded and the main controller started on it, as the start-up does.
    Core::MainImpl& Start() {
        auto load = World::HotelSceneLoader::LoadHotelById(1, Model::GameEvents::Events::HotelSceneSwitchContext::playerSwitch);
        for (int i = 0; i < 600 && !load.IsCompleted(); ++i) Pump();
        main = std::static_pointer_cast<Core::MainImpl>(scope->Resolve<Core::Main>());
        // As the start-up hands it to the main proxy.
        app->mainProxy->SetMain(main.get());
        main->StartApp([] {}).Forget();
        Pump(2);
        return *main;
    }
    View::Screen::HotelViewScreen& View() { return *main->hotelViewScreen(); }
    // The panel opened with the hotel view's admin button, and its first pass drawn.
    void OpenWithButton() {
        ASSERT_TRUE(View().admBtn->gameObject().activeSelf());
        View().admBtn->Press();
        Pump(2);
        ASSERT_NE(View::Adm::AdmPopup::current(), nullptr);
    }
    // One pass after pressing (or typing into) the controls named.
    void Press(const std::string& path) {
        gui.Press(path);
        Pump();
        EXPECT_TRUE(gui.missedPresses.empty()) << gui.missedPresses.front();
        gui.missedPresses.clear();
    }
    void Type(const std::string& path, const std::string& text) {
        gui.Type(path, text);
        Pump();
    }
    std::string Toolbar() const {
        for (const auto& line : gui.lastPass())
            if (line.starts_with("toolbar ")) return line.substr(8);
        return "";
    }
    // The popups tab's button opens one popup of that kind over the closed panel, and
    // the popup closes again.
    template <class T>
    void ExpectOpens(const std::string& button) {
        OpenWithButton();
        Press("Popups");
        Press(button);
        Pump(5);
        EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr) << button;
        const auto shown = Platform::SceneManager::FindObjectsOfType<T>();
        ASSERT_EQ(shown.size(), 1u) << button;
        shown.front()->HideAndClose();
        for (int i = 0; i < 300 && !Platform::SceneManager::FindObjectsOfType<T>().empty(); ++i) Pump();
        EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<T>().empty()) << button;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
    std::shared_ptr<Platform::LifetimeScope> root, scope;
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<RecordingRoutines> routines = std::make_shared<RecordingRoutines>();
    std::shared_ptr<Core::MainImpl> main;
    Platform::ScriptedGui gui;
};

TEST_F(AdmPanelTest, APlayerWithoutRightsHasNoAdminButtonAndTheKeyDoesNothing) {
    Start();
    EXPECT_FALSE(View().admBtn->gameObject().activeSelf());
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump(2);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(Toolbar(), "");
    // An expired grant is none either.
    app->adm->InitWithoutFile(Core::Managers::Network::DeveloperToolsDto{true, "p", "2020-01-01T00:00:00Z"});
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump(2);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
}

TEST_F(AdmPanelTest, TheButtonOpensTheMainTabWhoseFieldsRunCommandsIntoThePlayerFile) {
    Grant();
    Start();
    OpenWithButton();
    EXPECT_EQ(Toolbar(), "[Main]|Start level|Happenings|Popups|Integrations|Tutorial|Achievements");
    EXPECT_TRUE(View().isAdmPopupOpen());

    Type("Main/coin1/value", "1234");
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::coin1), Core::Constants::playerStartCoins);
    Press("Main/coin1/apply");
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::coin1), 1234);
    Press("Main/gem/+10");
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::gem), Core::Constants::playerStartGems + 10);
    // The level of the current hotel, and the saved record.
    Type("Main/Level/value", "7");
    Press("Main/Level/apply");
    EXPECT_EQ(player->progress.hotels.Get(1).level, 7);
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    EXPECT_EQ(saved.progress->hotels.front().level, 7);

    // "[x]" closes, keeps the tab and runs the routines of an admin exit.
    Press("[x]");
    Pump();
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_FALSE(View().isAdmPopupOpen());
    EXPECT_EQ(ReadFile(folder / "AdmPopupState.json"), R"({"tabIdx":0})");
    EXPECT_EQ(routines->runs.back(), AppRoutinesContext::admExit);
}

TEST_F(AdmPanelTest, TheKeyOpensThePanelAndTheSelectedTabSurvivesThroughItsStateFile) {
    Grant();
    Start();
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump(2);
    ASSERT_NE(View::Adm::AdmPopup::current(), nullptr);
    Press("Tutorial");
    EXPECT_EQ(Toolbar(), "Main|Start level|Happenings|Popups|Integrations|[Tutorial]|Achievements");
    Press("[x]");
    EXPECT_EQ(ReadFile(folder / "AdmPopupState.json"), R"({"tabIdx":5})");
    // A second press while open opens no second panel; a reopening shows the stored tab.
    OpenWithButton();
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump();
    EXPECT_EQ(Toolbar(), "Main|Start level|Happenings|Popups|Integrations|[Tutorial]|Achievements");
    Press("[x]");

    // A file that does not read, or an index out of the toolbar, is the first tab.
    for (const char* text : {"not json", R"({"tabIdx":7})", R"({"tabIdx":-3})", R"({"tabIdx":"2"})"}) {
        std::ofstream(folder / "AdmPopupState.json") << text;
        OpenWithButton();
        EXPECT_EQ(Toolbar().substr(0, 6), "[Main]") << text;
        View::Adm::AdmPopup::current()->HideAndClose();
        Pump();
    }
    // The start-level road opens on its tab whatever the file says.
    View().OpenAdmStartLevel();
    Pump(2);
    EXPECT_EQ(Toolbar(), "Main|[Start level]|Happenings|Popups|Integrations|Tutorial|Achievements");
}

TEST_F(AdmPanelTest, TheStartLevelTabStartsItsLevelWithTheSeedItShows) {
    Grant();
    Start();
    OpenWithButton();
    Press("Start level");
    Type("Start level/Level/value", "12");
    Press("Start level/Level/apply");
    Press("Start level/Boosters/speed");
    Press("Save preset");
    const auto stored = View::Adm::StartLevelPresetDict::FromJsonText(
        ReadFile(folder / View::Adm::StartLevelPresetDict::fileName));
    ASSERT_TRUE(stored.hotelPresets.contains(1));
    EXPECT_EQ(stored.hotelPresets.at(1).levelNumPreset, 12);
    EXPECT_TRUE(stored.hotelPresets.at(1).speedBooster);

    Press("Start level/Start level");
    for (int i = 0; i < 600 && !main->game(); ++i) Pump();
    ASSERT_NE(main->game(), nullptr);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(main->game()->levelNum, 12);
    // Over the running level the key opens the panel; the seed drawn for a preset
    // without one is the one shown and the one played.
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump(2);
    ASSERT_NE(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(Toolbar(), "Main|[Start level]|Happenings|Popups|Integrations|Tutorial|Achievements");
    const auto seedShown = gui.FieldText("Start level/Seed/value");
    ASSERT_TRUE(seedShown);
    EXPECT_NE(*seedShown, "0");
    EXPECT_EQ(*seedShown, std::to_string(main->game()->scenario.randomSeed));
}

TEST_F(AdmPanelTest, TheAchievementsResetRunsAsOneCommandAndReachesTheFile) {
    Grant();
    Start();
    auto& records = player->achievements;
    const auto first = records.GetAllPlayerAchievementIds().front();
    Core::Commands::Adm::AdmAnyActionCommand progress(
        [first](Model::Players::Player& p) { p.achievements.GetPlayerAchievement(first)->progress = 9; });
    app->commands->ExecuteOrFail(progress);
    ASSERT_TRUE(Model::Players::PlayerFile::Read(Core::Constants::playerPath()).achievements);
    OpenWithButton();
    Press("Achievements");
    Press("Reset full");
    EXPECT_EQ(records.GetPlayerAchievement(first)->progress, 0);
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    // Records back at their start are not stored at all.
    for (const auto& dto : saved.achievements.value_or(std::vector<Model::Players::AchievementDto>{}))
        EXPECT_EQ(dto.progress, 0) << dto.id;
}

TEST_F(AdmPanelTest, AFakeLiveEventTakesAnIdBelowEveryKnownOneAndGoesAgain) {
    Grant();
    Start();
    auto& module = *app->happeningModule;
    const auto idsKnown = [&module] {
        std::vector<int> ids;
        for (const auto& meta : module.AdmGetAllEventMetas()) ids.push_back(meta->id);
        return ids;
    };
    const auto before = idsKnown();
    OpenWithButton();
    Press("Happenings");
    Press("+ goldKitty(10)");
    EXPECT_EQ(idsKnown(), before);  // nothing reaches the module before "Update"
    Press("Happenings/Fake/Update");
    int smallest = 0;
    for (int id : before) smallest = std::min(smallest, id);
    const int fakeId = smallest - 1;
    const auto meta = module.GetHappeningMeta(fakeId);
    ASSERT_NE(meta, nullptr);
    EXPECT_TRUE(meta->fake);
    EXPECT_EQ(meta->name, "fake-goldKitty" + std::to_string(fakeId) + "_10");
    Pump();
    Press("Happenings/" + std::to_string(fakeId) + "/del");
    EXPECT_EQ(idsKnown(), before);
}

TEST_F(AdmPanelTest, TheTutorialTabSetsProgressAndStartsALessonWithItsAdminSetUp) {
    Grant();
    Start();
    player->tutorial.secondChanceTutorialComplete = true;
    OpenWithButton();
    Press("Tutorial");
    // Hotel 1's column: 20 rows, lesson 70 twice; lessons the game does not carry are
    // greyed out, the player's last completed one cannot be set again.
    View::Adm::AdmTutorialTab tab(*app, [] {}, nullptr);
    tab.SetupTutorialsInfo();
    const auto& hotel1 = tab.hotelLessons().front();
    EXPECT_EQ(hotel1.size(), 20u);
    EXPECT_EQ(hotel1[6].title, "Lesson 07 NewKitchen (level 8)");
    EXPECT_EQ(hotel1[7].title, "Lesson 07 NewKitchen (level 9)");
    EXPECT_EQ(hotel1[1].title, "Lesson 02 FirstMetaEnter");
    EXPECT_TRUE(gui.Drew("button Lesson 01 FirstLevel (level 1)"));
    EXPECT_TRUE(gui.Drew("button Lesson 03 CoinsGoal (level 2)"));
    EXPECT_TRUE(gui.Drew("button Lesson 11 01 AchievementBook (level 11) (disabled)"));
    EXPECT_TRUE(gui.Drew("button Lesson Demo"));

    Press("Set last lesson = 305");
    Pump();
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 305);
    EXPECT_TRUE(gui.Drew("label Last Competed Tutorial = 305"));
    Press("Reset");
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 0);
    EXPECT_FALSE(player->tutorial.secondChanceTutorialComplete);
    Press("Tutorial/Lesson 02 FirstMetaEnter/Set as last completed");
    Pump();
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 20);
    EXPECT_TRUE(gui.Drew("button Set as last completed (disabled)"));
    Press("Achievement Book Complete");
    EXPECT_TRUE(player->tutorial.achievementBookComplete);

    // Lesson 10 from its row: its admin set-up puts the player at level 1 of hotel 1,
    // and the panel closes.
    player->progress.hotels.Get(1).level = 30;
    Press("Lesson 01 FirstLevel (level 1)");
    Pump(2);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(app->tutorialModule->currentLessonId(), Core::AppModule::Tutorial::LessonId::tutorialLesson_01_FirstLevel);
    EXPECT_EQ(player->progress.hotels.Get(1).level, 1);
    app->tutorialModule->StopLesson();  // its steps would outlive the app that the test ends
    Pump();
}

TEST_F(AdmPanelTest, ADeveloperLessonRunsUntilStoppedAndRecordsNothing) {
    Grant();
    Start();
    player->tutorial.lastCompletedLessonId = 20;
    OpenWithButton();
    Press("Tutorial");
    Press("Lesson TestWithoutSync");
    Pump(30);
    EXPECT_EQ(app->tutorialModule->currentLessonId(), Core::AppModule::Tutorial::LessonId::tutorialLesson_TestWithoutSync);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    app->tutorialModule->StopLesson();
    Pump(10);
    EXPECT_FALSE(app->tutorialModule->isBusy());
    EXPECT_FALSE(app->tutorialModule->tutorAppFlags().disableSync());
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 20);
}

TEST_F(AdmPanelTest, ThePopupsTabOpensEachOfItsPopupsOverTheClosedPanel) {
    Grant();
    Start();
    std::set<std::string> opened;
    for (const char* name : {"Upgrades", "Achievement book", "Rate us", "My hotels", "Wardrobe"}) {
        OpenWithButton();
        Press("Popups");
        Press(name);
        Core::UI::UITaskPtr active;
        for (int i = 0; i < 300 && !active; ++i) {
            Pump();
            active = main->taskManager().GetActive();
        }
        EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr) << name;
        ASSERT_NE(active, nullptr) << name;
        opened.insert(active->Describe());
        auto* popup = dynamic_cast<Core::UI::Pref::BasePopup*>(active->component());
        ASSERT_NE(popup, nullptr) << name << ": " << active->Describe();
        popup->HideAndClose();
        for (int i = 0; i < 300 && main->taskManager().GetActive(); ++i) Pump();
        ASSERT_EQ(main->taskManager().GetActive(), nullptr) << name;
    }
    EXPECT_EQ(opened.size(), 5u);

    // The popups made with test data start at once, outside the queue.
    ExpectOpens<View::Popups::AppUpdatePopup>("AppUpdatePopup");
    ExpectOpens<View::Popups::AppUpdatePopup>("with blockApp");
    for (const char* upgrades : {"UpgradeReadyPopup (1 upg)", "2 upg", "3 upg"})
        ExpectOpens<View::Popups::UpgradeReadyPopup>(upgrades);
    ExpectOpens<View::Popups::ErrorPopup>("ErrorPopup");
    ExpectOpens<View::Popups::ConnectionErrorPopup>("ConnectionErrorPopup");
    ExpectOpens<View::Popups::TextMessagePopup>("TextMessagePopup");
    ExpectOpens<View::Popups::DiskIsFullPopup>("DiskIsFullPopup");
    for (int hotel = 1; hotel <= Model::GameData::Hotels::maxHotelId(); ++hotel)
        ExpectOpens<View::Screen::NextHotel::NextHotelScreen>("Popups/NextHotelScreen/" + std::to_string(hotel));
}

TEST_F(AdmPanelTest, ATestScreenShowsItselfOverTheClosedPanelAndATapRemovesItAtOnce) {
    using View::Screen::Test::SafeAreaTestScreen;
    using View::Screen::Test::TransparencyTestScreen;
    Grant();
    Start();
    Platform::Screen::SetSize(2400, 1080);
    Platform::Screen::SetSafeArea({0, 0, 2400, 1080});
    OpenWithButton();
    Press("Popups");
    Press("SafeAreaTestScreen");
    Pump();
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(main->taskManager().GetActive(), nullptr) << "no UI task";
    auto screens = Platform::SceneManager::FindObjectsOfType<SafeAreaTestScreen>();
    ASSERT_EQ(screens.size(), 1u);
    ASSERT_NE(screens.front()->infoTxt.Get(), nullptr);
    EXPECT_EQ(screens.front()->infoTxt->text, "Screen Resolution: 2400,1080\nSafeArea: 0,0, 2400,1080");
    Platform::Screen::SetSafeArea({0, 48.5f, 2400, 1031.5f});
    Pump();
    EXPECT_EQ(screens.front()->infoTxt->text, "Screen Resolution: 2400,1080\nSafeArea: 0,48.5, 2400,1031.5");
    screens.front()->selfBtn->Press();
    Pump();
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<SafeAreaTestScreen>().empty());

    OpenWithButton();
    Press("Popups");
    Press("TransparencyTestScreen");
    Pump();
    auto covers = Platform::SceneManager::FindObjectsOfType<TransparencyTestScreen>();
    ASSERT_EQ(covers.size(), 1u);
    covers.front()->selfBtn->Press();
    Pump();
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<TransparencyTestScreen>().empty());
    Platform::Screen::Reset();
}

TEST_F(AdmPanelTest, TheIntegrationsTabSkipsAnAdCountersRefillWaitByTheSecondsTyped) {
    Grant();
    Start();
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    auto& cinema = player->advWatch.cinema;
    cinema.UseAdvWatch(now);
    const int64_t end = cinema.refillTimeEnd;
    ASSERT_TRUE(cinema.GetSecondsLeftToNextAdvRefill(now).has_value());
    OpenWithButton();
    Press("Integrations");
    Press("[+] Advertisement");
    EXPECT_TRUE(gui.Drew("label [Movie Theater]"));
    EXPECT_TRUE(gui.Drew("label [Ads Counters]"));
    // Only a counter that waits for its refill offers the skips.
    const auto buttons = gui.Buttons();
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "Skip Seconds"), 1);
    Type("Integrations/Advertisement/Movie Theater/seconds", "60");
    Press("Integrations/Advertisement/Movie Theater/Skip Seconds");
    EXPECT_EQ(cinema.refillTimeEnd, end - 60);
    // A text that is no number skips nothing; "Reset" skips the whole wait.
    Type("Integrations/Advertisement/Movie Theater/seconds", "soon");
    Press("Integrations/Advertisement/Movie Theater/Skip Seconds");
    EXPECT_EQ(cinema.refillTimeEnd, end - 60);
    Press("Integrations/Advertisement/Movie Theater/Reset");
    EXPECT_FALSE(cinema.GetSecondsLeftToNextAdvRefill(Core::Utils::ServerTime::GetTimeUnixSeconds()).has_value());
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    ASSERT_TRUE(saved.advWatch.has_value());

    // A local notification due in 15 s; the support desk's FAQs close the panel.
    ASSERT_NE(app->notifications, nullptr);
    const size_t pending = app->notifications->manager().PendingNotifications().size();
    Press("[+] Notifications");
    Press("Send test notification after 15 sec.");
    ASSERT_EQ(app->notifications->manager().PendingNotifications().size(), pending + 1);
    Press("[+] Helpshift");
    Press("OpenFAQs");
    Pump();
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
}

class RecordingSync final : public Model::Players::PlayerProgressSync {
public:
    bool useZeroPlayer() const override { return false; }
    void SyncPlayerProgress(const Model::Players::PlayerDto&, bool, bool replace) override { replaces += replace; }
    int replaces = 0;
};

TEST_F(AdmPanelTest, TheMainTabsSectionsSetTheBonusOfferAndReelAndAskBeforeReplacingTheServersCopy) {
    Grant();
    Start();
    auto sync = std::make_shared<RecordingSync>();
    player->SetProgressSync(sync);
    OpenWithButton();
    for (const char* section : {"[+] Social", "[+] Player", "[+] Daily bonus", "[+] Wardrobe Offer", "[+] Adv Reel"})
        Press(std::string("Main/") + section);

    // The daily bonus: the day set, the last collection moved back a day.
    player->dailyBonus.lastRewardTimeSec = 1'800'000'000;
    Press("Main/Daily bonus/= 3");
    EXPECT_EQ(player->dailyBonus.lastDayNum, 3);
    Press("Main/Daily bonus/Skip 1 Day");
    EXPECT_EQ(player->dailyBonus.lastRewardTimeSec, 1'800'000'000 - 24 * 3600);
    EXPECT_EQ(player->dailyBonus.lastDayNum, 3);

    // The wardrobe offer's pause ends 15 s from now.
    const int64_t before = Platform::Clock::UtcNowMillis();
    Press("Main/Wardrobe Offer/Reset 15 sec");
    const int64_t activation = player->wardrobeOffer.lastActivation.time_since_epoch().count();
    EXPECT_GE(activation, before - 3 * 3600'000 + 15'000);
    EXPECT_LE(activation, Platform::Clock::UtcNowMillis() - 3 * 3600'000 + 15'000);

    // The reel's skips move only the dates it has; "Skip 24h" moves a whole day.
    Press("Main/Adv Reel/Skip 24h");
    EXPECT_FALSE(player->advReel.lastActivation.has_value());
    const Core::Utils::DateTimeOffset start{1'800'000'000'000, 60};
    player->advReel.lastActivation = start;
    player->advReel.currentSlotId = 2;
    Press("Main/Adv Reel/Skip 24h");
    EXPECT_EQ(player->advReel.lastActivation->unixMillis, start.unixMillis - 24 * 3600'000);
    EXPECT_EQ(player->advReel.lastActivation->offsetMinutes, 60);
    EXPECT_FALSE(player->advReel.lastCooldown.has_value());
    Press("Main/Adv Reel/Reset");
    EXPECT_FALSE(player->advReel.lastActivation.has_value());
    EXPECT_EQ(player->advReel.currentSlotId, 0);
    EXPECT_TRUE(gui.Drew("label Boosters: null"));

    player->social.nick = "Ann";
    Pump();
    EXPECT_TRUE(gui.Drew("label nick: Ann"));
    Press("Main/Social/Clear social");
    EXPECT_FALSE(player->social.nick.has_value());
    Pump();
    EXPECT_TRUE(gui.Drew("label nick: [null]"));

    // Replacing the server's copy asks first; a cancel replaces nothing.
    Press("Main/Player/Replace player progress on server");
    EXPECT_EQ(sync->replaces, 0);
    Press("Main/Player/Cancel");
    Press("Main/Player/Replace player progress on server");
    Press("Main/Player/Replace the server's progress with this device's?");
    EXPECT_EQ(sync->replaces, 1);
    Pump();
    EXPECT_TRUE(gui.Drew("label Done. Player progress replaced."));
    // Every change reached the player file.
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    ASSERT_TRUE(saved.dailyBonus.has_value());
    EXPECT_EQ(saved.dailyBonus->lastDayNum.value_or(0), 3);

    // The device switches are set at once by their owners.
    Press("Main/[+] SeasonPass");
    Press("Main/[+] Network");
    Press("Main/SeasonPass/SeasonPass slow asset loading (delay 5 seconds)");
    EXPECT_TRUE(Core::Utils::OneBooleanFile(
                    Core::AppModule::Happenings::SeasonPass::SeasonPassCtlImpl::slowAssetsFile).Value());
    const auto client = Core::Managers::Network::HttpClient::instance();
    Press("Main/Network/5 errors");
    EXPECT_EQ(client->GetSimulateNetworkErrors(), 5);
    Pump();
    EXPECT_TRUE(gui.Drew("toolbar no errors|1 error|[5 errors]"));
    Press("Main/Network/no errors");
    EXPECT_EQ(client->GetSimulateNetworkErrors(), 0);
    // The segment and the max gross, kept with their time; cleared for a reload.
    Press("Main/[+] Segmentation");
    Press("Main/Segmentation/2");
    EXPECT_EQ(player->tracking.segment.value_or(""), "2");
    ASSERT_TRUE(player->tracking.segmentTime.has_value());
    const auto kept = *player->tracking.segmentTime;
    Press("Main/Segmentation/2.5");
    EXPECT_EQ(player->tracking.maxGross.value_or(0), 2.5f);
    EXPECT_EQ(player->tracking.segment.value_or(""), "2");
    EXPECT_EQ(player->tracking.segmentTime, kept);
    Type("Main/Segmentation/maxGross(int)/value", "7");
    Press("Main/Segmentation/maxGross(int)/apply");
    EXPECT_EQ(player->tracking.maxGross.value_or(0), 7.0f);
    Press("Main/Segmentation/Clear data (reload from server)");
    EXPECT_FALSE(player->tracking.segment || player->tracking.maxGross || player->tracking.segmentTime);

    // The build's facts, always shown.
    EXPECT_TRUE(gui.Drew(std::string("label version: ") + Core::Constants::clientVersionText));
}

}  // namespace
