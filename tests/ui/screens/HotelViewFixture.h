#pragma once
// Hotel view tests: the HUD fixture with a main controller that holds a real UI task
// queue, a routine chain that counts its periodic passes and answers the chapter
// transition and the side buttons it is given, and HUD flags the test sets.

#include <map>
#include <memory>
#include <optional>

#include "HudFixture.h"
#include "common/AppRoutines.h"
#include "common/HudFlags.h"
#include "common/Main.h"
#include "level/runtime/CustomLevelStart.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "data/tables/ChapterTransition.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/hotelview/HudHooks.h"

class FakeRoutines : public Core::AppModule::Routines::AppRoutines {
public:
    using SideButton = Core::AppModule::Routines::HotelViewSideButton;

    int periodicPasses = 0;
    int sideButtonQuestions = 0;
    std::map<SideButton, bool> visible;
    std::optional<Model::GameData::ChapterTransition> transition;

    Platform::Task<void> RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext) override {
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override {
        ++periodicPasses;
        return Platform::CompletedTask();
    }
    void StopPeriodicallyUpdate() override {}
    bool inRoutineChain() const override { return false; }
    const Model::GameData::ChapterTransition* chapterTransition() const override {
        return transition ? &*transition : nullptr;
    }
    bool IsSideButtonVisible(SideButton button) const override {
        ++const_cast<FakeRoutines*>(this)->sideButtonQuestions;
        auto at = visible.find(button);
        return at != visible.end() && at->second;
    }
};

class FakeHudFlags : public Core::AppModule::HudFlags {
public:
    Platform::ReactiveProperty<bool> blocked{false};
    Platform::ReactiveProperty<bool> visible{true};
    Platform::ReactiveProperty<bool> coins{true};
    Platform::ReactiveProperty<bool> gems{true};

    const Platform::ReadOnlyReactiveProperty<bool>& hotelViewInputBlocked() const override { return blocked; }
    const Platform::ReadOnlyReactiveProperty<bool>& uiVisible() const override { return visible; }
    const Platform::ReadOnlyReactiveProperty<bool>& coinsPaneVisible() const override { return coins; }
    const Platform::ReadOnlyReactiveProperty<bool>& gemsPaneVisible() const override { return gems; }
};

class FakeMain : public Core::Main {
public:
    explicit FakeMain(Core::App& app) : record(app) {}

    int startButtonClicks = 0;
    Core::UI::UITaskManagerImpl queue;

    Platform::GameObject& sceneObject() const override { return *holder; }
    Core::App& app() const override { return record; }
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    View::Screen::HotelViewScreen* hotelViewScreen() const override { return nullptr; }
    bool hasHotelViewScreen() const override { return false; }
    View::Screen::HotelGameScreen* hotelGameScreen() const override { return nullptr; }
    Model::Game::Game* game() const override { return nullptr; }
    World::Hotel::Hotels::HotelObj* hotel() const override { return nullptr; }
    bool hasHotel() const override { return false; }
    bool pause() const override { return false; }
    Platform::GameObject& appModuleListenersHolder() const override { return *holder; }
    Platform::Signal<>& onAppModuleUpdate() override { return update; }
    Platform::Task<void> StartApp(std::function<void()>) override { return Platform::CompletedTask(); }
    Platform::Task<void> HotelIntroAnim() override { return Platform::CompletedTask(); }
    void StartButtonClicked() override { ++startButtonClicks; }
    View::Popups::StartLevelPopup& CreateStartLevelPopup(View::Popups::StartLevelCause, std::function<void()>,
                                                         bool) override {
        throw std::logic_error("not in these tests");
    }
    void ShowStartLevelPopup(View::Popups::StartLevelCause, std::function<void()>, bool) override {}
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters>) override {
        return Platform::CompletedTask();
    }
    Platform::Task<void> StartPlayerLevel(Core::PlayerLevelStart) override { return Platform::CompletedTask(); }
    Platform::Task<void> StartPlayerLevel2(Core::PlayerLevelStart, std::optional<Model::Level::CustomLevelStart>) override {
        return Platform::CompletedTask();
    }
    void ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart&) override {}
    Platform::Task<void> StartCustomLevel(Model::Level::CustomLevelStart) override { return Platform::CompletedTask(); }
    void AskExitLevel() override {}
    void LevelWin() override {}
    void LevelLoseButMayRecover() override {}
    void ScenarioCreationFailed() override {}
    Platform::Task<void> AdmFinishLevelAndExitToViewScreen() override { return Platform::CompletedTask(); }
    Platform::Task<void> ApplyVisualHotelUpgrades(const Model::Director::Upgrades::ActiveUpgrades&) override {
        return Platform::CompletedTask();
    }
    void RestartApp() override {}
    Platform::Task<void> SwitchHotel(int32_t, Core::SwitchHotelContext) override { return Platform::CompletedTask(); }
    Platform::Sequence CreateSequence() override { return {}; }
    Platform::Sequence CreateHotelSequence() override { return {}; }
    Platform::Task<void> WaitForSecondsTask(float) override { return Platform::CompletedTask(); }

private:
    Core::App& record;
    Platform::GameObject* holder = Platform::GameObject::Create("Main");
    Platform::Signal<> update;
};

class HotelViewTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        routines = std::make_shared<FakeRoutines>();
        flags = std::make_shared<FakeHudFlags>();
        app->appRoutines = routines;
        app->hudFlags = flags;
        main = std::make_unique<FakeMain>(*app);
    }
    void TearDown() override {
        View::Screen::HudHooks::Install({});
        main.reset();
        HudTest::TearDown();
    }

    std::shared_ptr<FakeRoutines> routines;
    std::shared_ptr<FakeHudFlags> flags;
    std::unique_ptr<FakeMain> main;
};
