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

#include "admin/AdmPopup.h"
#include "admin/tabs/FakeHappenings.h"
#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/FacebookModule.h"
#include "common/ServiceSettings.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/tables/DesignTables.h"
#include "events/EventsHappenings.h"
#include "events/HappeningModule.h"
#include "events/marathon/FakeMarathonService.h"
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
constexpr float frame = 1.0f / 60.0f;

// The social login as the shell's module answers it, recording what the panel asks.
class RecordingFacebook final : public Core::AppModule::FacebookModule {
public:
    int32_t fbConnectRewardGems() const override { return 2; }
    void Init() override { ++inits; }
    bool IsEnabled() const override { return enabled; }
    bool IsInitialized() const override { return inits > 0; }
    bool IsConnected() const override { return connected; }
    bool IsLoggedIn() const override { return loggedIn; }
    void Connect(std::function<void()> callback) override {
        connected = loggedIn = true;
        callback();
    }
    void Disconnect() override { connected = loggedIn = false; }
    void OnLoggedIn(bool doLoginReward, std::function<void()>, std::function<void()>) override {
        loginRewards.push_back(doLoginReward);
    }
    void LogInAppPurchase(float, const std::string&) override {}
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> GetSelfAvatar() const override { return nullptr; }

    bool enabled = false, connected = false, loggedIn = false;
    int inits = 0;
    std::vector<bool> loginRewards;
};

class AdmServicesTabsTest : public ::testing::Test {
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
                 ("hotel-adm-services-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        Platform::DataFolder::SetPath(folder.string());
        root = Platform::LifetimeScope::CreateRoot();
        scope = root->CreateChild(&Core::AppLifetime::AppLifetimeScope::Install);
        app = scope->Resolve<Core::App>();
        scope->Resolve<Core::AppLifetime::AppProxy>()->SetApp(app.get());
        player = std::make_shared<Model::Players::Player>("p");
        app->playerProxy->SetPlayer(player);
        app->tutorialModule->setAutoStartEnabled(false);
        app->adm->InitWithoutFile(Core::Managers::Network::DeveloperToolsDto{true, "p", "2099-01-01T00:00:00Z"});
        Platform::Gui::SetBackend(&gui);
        auto load = World::HotelSceneLoader::LoadHotelById(1, Model::GameEvents::Events::HotelSceneSwitchContext::playerSwitch);
        for (int i = 0; i < 600 && !load.IsCompleted(); ++i) Pump();
        main = std::static_pointer_cast<Core::MainImpl>(scope->Resolve<Core::Main>());
        app->mainProxy->SetMain(main.get());
        main->StartApp([] {}).Forget();
        Pump(2);
    }
    void TearDown() override {
        if (auto* panel = View::Adm::AdmPopup::current()) panel->HideAndClose();
        // The testers live until the process ends: not into the next test.
        using namespace Core::Managers::Sdk::Adapters::Helpers;
        for (auto* tester : Platform::SceneManager::FindObjectsOfType<CrashlyticsTester>())
            Platform::GameObject::DestroyImmediate(&tester->gameObject());
        for (auto* tester : Platform::SceneManager::FindObjectsOfType<SentryTester>())
            Platform::GameObject::DestroyImmediate(&tester->gameObject());
        Platform::Gui::SetBackend(nullptr);
        app->mainProxy->SetMain(nullptr);
        main.reset();
        scope->Dispose();
        root->Dispose();
        Platform::FrameLoop::Reset();
        Platform::Time::SetTimeScale(1);
        FakeMarathon::ResetStatic();
        Platform::DataFolder::ResetPath();
        Platform::Files::WriteQueue::Shared().WaitAll();
        std::filesystem::remove_all(folder);
    }

    static void Pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) Platform::FrameLoop::RunFrame(frame);
    }
    void Open(const std::string& tab) {
        main->hotelViewScreen()->admBtn->Press();
        Pump(2);
        ASSERT_NE(View::Adm::AdmPopup::current(), nullptr);
        Press(tab);
    }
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
    bool HasButton(const std::string& label) const {
        const auto buttons = gui.Buttons();
        return std::find(buttons.begin(), buttons.end(), label) != buttons.end();
    }

    std::filesystem::path folder;
    std::shared_ptr<Platform::LifetimeScope> root, scope;
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<Core::MainImpl> main;
    Platform::ScriptedGui gui;
};

TEST_F(AdmServicesTabsTest, TheSocialLoginSectionAsksTheShellsModuleThroughItsDoorAndThePushPromptGrantsPermission) {
    auto facebook = std::make_shared<RecordingFacebook>();
    app->facebookModule = facebook;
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
    facebook->enabled = true;
    Pump();
    Press("Facebook - Init()");
    EXPECT_EQ(facebook->inits, 1);
    // A login that ends logged in is handled without the login reward.
    Press("Facebook - Connect");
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
    const auto before = push;
    push.fake = false;
    push.InitOneSignal(true);
    push.permission = OneSignalAdapter::NotificationPermission::NotDetermined;
    Press("[+] OneSignal");
    Pump();
    EXPECT_TRUE(gui.Drew("label NotificationPermission: NotDetermined"));
    Press("PromptForPushNotificationsWithUserResponse");
    Pump();
    EXPECT_TRUE(gui.Drew("label NotificationPermission: Authorized"));
    EXPECT_TRUE(gui.Drew("label PushSubscriptionState: optedIn: True, permission: Authorized, externalUserId: False"));
    push = before;
}

TEST_F(AdmServicesTabsTest, TheCrashTestsReachTheCrashReporterAndThePanelDrawsOnAfterAThrow) {
    Core::Managers::Sdk::SdkManager::InitFirebase();
    Core::Managers::Analytics::FirebaseAdapter::WaitForInit();
    CrashReporter::ClearReports();
    Platform::LogCapture quiet;
    Open("Integrations");
    EXPECT_TRUE(gui.Drew("label [Firebase] initialized: True, IsCollectionEnabled:True"));

    // Out of the GUI pass: reported, and the panel is there on the next pass.
    Press("throw");
    ASSERT_FALSE(CrashReporter::Reports().empty());
    EXPECT_NE(CrashReporter::Reports().back().find("[FirebaseTest] Test exception please ignore"), std::string::npos);
    Pump();
    EXPECT_NE(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_TRUE(gui.Drew("button LogException"));

    Press("LogException");
    EXPECT_EQ(CrashReporter::Reports().back(), "[FirebaseTest] Test LogException");

    // The routine throws on a later frame; its host goes 5 s after it came.
    const size_t reports = CrashReporter::Reports().size();
    Press("throw from coroutine");
    EXPECT_EQ(CrashReporter::Reports().size(), reports);
    Pump(12);
    ASSERT_EQ(CrashReporter::Reports().size(), reports + 1);
    EXPECT_NE(CrashReporter::Reports().back().find(Core::Managers::Sdk::Adapters::Helpers::CrashlyticsTester::routineMessage),
              std::string::npos);
    Pump(300);
    EXPECT_EQ(Platform::SceneManager::FindObjectsOfType<Core::Managers::Sdk::Adapters::Helpers::EmptyMB>().size(), 0u);

    // The frame tester throws on its first frame, then on every 61st.
    const auto thrown = [] {
        size_t count = 0;
        for (const auto& report : CrashReporter::Reports())
            if (report.find("(CrashlyticsTester)") != std::string::npos) ++count;
        return count;
    };
    Press("CrashlyticsTester(60s)");
    Pump(2);
    EXPECT_EQ(thrown(), 1u);
    Pump(60);
    EXPECT_EQ(thrown(), 2u);

    Press("Debug");
    Pump();
    EXPECT_TRUE(gui.Drew("label LogLevel: Debug"));
    Press("Info");
    Core::Managers::Analytics::FirebaseAdapter::SetSink(nullptr);
}

TEST_F(AdmServicesTabsTest, EachSentryTesterWritesItsErrorLineEveryDelay) {
    player->userId = "p";  // the grant's player
    Open("Integrations");
    Press("[+] Sentry");
    Platform::LogCapture log;
    Press("SentryTester(30s)");
    Press("SentryTester(30s)");
    const auto errors = [&log] {
        size_t count = 0;
        for (const auto& line : log.Lines(Platform::LogLevel::error))
            if (line.find("TestSentryError") != std::string::npos) ++count;
        return count;
    };
    Platform::Time::SetTimeScale(60);  // a second of game time each frame
    Pump(25);
    EXPECT_EQ(errors(), 0u);
    Pump(10);
    EXPECT_EQ(errors(), 2u);
    EXPECT_TRUE(log.Contains("UserId:p"));
    Pump(30);
    EXPECT_EQ(errors(), 4u);
}

TEST(AdmCrashReporterDeathTest, EveryForcedCrashEndsTheProcessAfterNamingItself) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using Core::Managers::Crash::ForcedCrashKind;
    for (const auto kind : {ForcedCrashKind::Abort, ForcedCrashKind::FatalError, ForcedCrashKind::AccessViolation,
                            ForcedCrashKind::PureVirtualFunction})
        EXPECT_DEATH(CrashReporter::ForceCrash(kind), std::string("Forced crash: ") + CrashReporter::NameOf(kind));
}

TEST_F(AdmServicesTabsTest, TheLiveEventsTabOpensItsHelpPagesAndDrivesAFakeMarathonsGroupAndTable) {
    auto settings = Core::ServiceSettings{};
    settings.marathonHelpUrl = "https://help.invalid/marathon";
    settings.seasonPassHelpUrl = "https://help.invalid/season-pass";
    Core::ServiceSettings::Set(settings);
    Platform::Device::ClearOpenedUrls();
    auto& module = *app->happeningModule;
    auto dto = View::Adm::FakeHappenings::NewFake(module, "marathon", Core::Utils::ServerTime::GetTimeUnixMillis());
    dto.marathon = Model::Happenings::MarathonDto{7, 10, "likes", std::nullopt, {},
                                                  std::vector<Model::Happenings::LeagueDto>{}};
    module.AdmUpdateFakeHappening(dto);
    ASSERT_NE(module.GetHappeningMeta(dto.id), nullptr);
    player->marathons.GetOrAddActive(dto.id);
    using GroupSet = Model::GameEvents::GameEvents<Model::GameEvents::Events::MarathonGroupSetEvent>;
    int groupEvents = 0;
    const auto heard = GroupSet::Add([&groupEvents](const auto&) { ++groupEvents; });
    Open("Happenings");
    Press("Happenings/marathon");
    Press("Happenings/seasonPass");
    EXPECT_EQ(Platform::Device::OpenedUrls(),
              (std::vector<std::string>{"https://help.invalid/marathon", "https://help.invalid/season-pass"}));

    const std::string block = "Happenings/Marathon " + std::to_string(dto.id) + "/";
    Press(block + "edit marathon");
    Pump();
    EXPECT_FALSE(gui.FieldText(block + "group/fake group size/value").has_value()) << "no table without a group";
    Press(block + "group/has group");
    EXPECT_EQ(player->marathons.GetActive(dto.id)->groupId, "00000000-0000-0000-0000-000000000000");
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
    Press(block + "group/Refill group");
    Pump();
    EXPECT_TRUE(gui.Drew("text Fake group has 5 players"));
    Press(block + "group/Slow internet");
    Press(block + "group/apply");
    EXPECT_TRUE(FakeMarathon::slowInternet());
    Press(block + "group/Clear group");
    Pump();
    EXPECT_TRUE(gui.Drew("text Fake group has 0 players"));
    Press(block + "group/no group");
    EXPECT_FALSE(player->marathons.GetActive(dto.id)->groupId.has_value());
    EXPECT_EQ(groupEvents, 2);
    GroupSet::Remove(heard);
    FakeMarathon::SetSlowInternet(false);
    Core::ServiceSettings::Reset();
}

}  // namespace
