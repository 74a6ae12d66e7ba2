/*
 * Puts fakes in place of the controllers the hotel view talks to, so a test drives the screen by
 * writing plain fields and reads back counters. SetUp builds on the application record made by
 * HudTest: the fake routines and flags go into that record first, then the main controller is made
 * and hands the same record out through app(). The fixture and the record share ownership of both
 * fakes, so a test can go on changing them through the fixture after the screen is open.
 */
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
#include "data/tables/ChapterTransition.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/IdleMain.h"
#include "ui/screens/hotelview/HudHooks.h"

class FakeRoutines : public Core::AppModule::Routines::AppRoutines {
public:
    using SideButton = Core::AppModule::Routines::HotelViewSideButton;

    int periodicPasses = 0;
    int sideButtonQuestions = 0;
    std::map<SideButton, bool> visible;
    // Empty means there is no transition, and chapterTransition() then returns null. When set, the
    // returned pointer leads into this member, so it is good only until the member is cleared.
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
        // A button missing from the map counts as hidden, and find adds no entry for it.
        auto at = visible.find(button);
        return at != visible.end() && at->second;
    }
};

class FakeHudFlags : public Core::AppModule::HudFlags {
public:
    // With these defaults a screen opens unblocked and with everything visible, so a test sets
    // only the flag it is about.
    Platform::ReactiveProperty<bool> blocked{false};
    Platform::ReactiveProperty<bool> visible{true};
    Platform::ReactiveProperty<bool> coins{true};
    Platform::ReactiveProperty<bool> gems{true};

    const Platform::ReadOnlyReactiveProperty<bool>& hotelViewInputBlocked() const override { return blocked; }
    const Platform::ReadOnlyReactiveProperty<bool>& uiVisible() const override { return visible; }
    const Platform::ReadOnlyReactiveProperty<bool>& coinsPaneVisible() const override { return coins; }
    const Platform::ReadOnlyReactiveProperty<bool>& gemsPaneVisible() const override { return gems; }
};

class FakeMain : public View::Screen::IdleMain {
public:
    explicit FakeMain(Core::App& app) : record(app) {}

    int startButtonClicks = 0;
    Core::UI::UITaskManagerImpl queue;

    Platform::GameObject& sceneObject() const override { return *holder; }
    Core::App& app() const override { return record; }
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    void StartButtonClicked() override { ++startButtonClicks; }

private:
    Core::App& record;
    Platform::GameObject* holder = Platform::GameObject::Create("Main");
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
        // Empty hooks replace those a test installed, whose callbacks may refer to that test's
        // locals.
        View::Screen::HudHooks::Install({});
        // The main controller holds a reference to *app, so it goes before the base class lets go
        // of the record.
        main.reset();
        HudTest::TearDown();
    }

    std::shared_ptr<FakeRoutines> routines;
    std::shared_ptr<FakeHudFlags> flags;
    std::unique_ptr<FakeMain> main;
};
