#pragma once
// The game's app made as the start-up makes it (its lifetime scope, a player, a data
// folder of the test's own) with the admin panel drawn into a scripted GUI that the
// tests drive by label path; Start() loads hotel 1 and starts the main controller on it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "admin/AdmPopup.h"
#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "foundation/engine/Interacts.h"
#include "platform/Log.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "scene/HotelSceneLoader.h"
#include "shell/AdmModule.h"
#include "shell/AppLifetimeScope.h"
#include "shell/main/MainImpl.h"
#include "support/TestTemplates.h"

namespace AdmTests {

class AdmAppFixture : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    static void SetUpTestSuite() {
        Platform::LogCapture quiet;
        Core::Constants::Initialize();
        Model::GameData::DesignTables::Init();
    }
    static void TearDownTestSuite() { Platform::Resources::ResetSearchPath(); }

    // The app, its player "p" and the scripted GUI; `prepare` runs before the app is
    // used (routines set, say). No lesson takes the hotel view over, as in automated starts.
    template <class Prepare>
    void MakeApp(const std::string& folderPrefix, Prepare prepare) {
        Platform::FrameLoop::Reset();
        Core::Utils::Engine::Interacts::Clear();
        TestSupport::AddStandInTemplates();
        folder = std::filesystem::temp_directory_path() /
                 (folderPrefix + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        Platform::DataFolder::SetPath(folder.string());
        root = Platform::LifetimeScope::CreateRoot();
        scope = root->CreateChild(&Core::AppLifetime::AppLifetimeScope::Install);
        app = scope->Resolve<Core::App>();
        scope->Resolve<Core::AppLifetime::AppProxy>()->SetApp(app.get());
        player = std::make_shared<Model::Players::Player>("p");
        app->playerProxy->SetPlayer(player);
        prepare();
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

    std::filesystem::path folder;
    std::shared_ptr<Platform::LifetimeScope> root, scope;
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<Core::MainImpl> main;
    Platform::ScriptedGui gui;
};

}  // namespace AdmTests
