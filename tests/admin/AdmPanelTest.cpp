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
#include <string>

#include "admin/AdmPopup.h"
#include "admin/AdmPopupState.h"
#include "admin/tabs/StartLevelPreset.h"
#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppRoutines.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/tables/DesignTables.h"
#include "events/HappeningModule.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsShell.h"
#include "level/runtime/game/Game.h"
#include "platform/Log.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/input/KeyPresses.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "scene/HotelSceneLoader.h"
#include "shell/AdmModule.h"
#include "shell/AppLifetimeScope.h"
#include "shell/main/AdmPanelOpener.h"
#include "shell/main/MainImpl.h"
#include "support/TestTemplates.h"
#include "ui/framework/buttons/Btn.h"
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

}  // namespace
