/*
 * Gives each test an app with a real tutorial module that the test drives by hand: lessons go into
 * a registry, triggers go straight to the module, and time passes when the test runs frames. Test,
 * module and overlay share the same flag, registry and overlay objects, so a test can change or
 * read them while a lesson runs. Closing a bubble completes the task its step waits on, and the
 * tests run a frame before they look for what follows. SetUp installs the player and the module,
 * and TearDown releases the module before the frame loop is reset.
 */
#pragma once
// A new player in a scratch data folder, the command module, and the tutorial module
// over a scripted overlay that the test closes as the player's tap would.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsTutorial.h"
#include "platform/Log.h"
#include "platform/async/CompletionSource.h"
#include "platform/device/DataFolder.h"
#include "platform/time/FrameLoop.h"
#include "progress/commands/CommandsModule.h"
#include "support/TempFolder.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialModuleImpl.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace TutorialTest {

using namespace Core::AppModule::Tutorial;
using Lessons::TutorialLesson;

// Shows nothing: each Show waits until the test taps it closed, or until Hide.
class ScriptedOverlay final : public LessonOverlay {
public:
    // Keeps an entry for every Show, also after the bubble closes, so its size counts bubbles
    // shown so far and not those open now.
    std::vector<Options> shown;

    Platform::Task<void> Show(const Options& options) override {
        if (open) open->TrySetResult();  // a later Show replaces the open one
        shown.push_back(options);
        // A completed source stays completed, so each Show needs a new one.
        open = std::make_shared<Platform::CompletionSource<void>>();
        return open->task();
    }
    bool IsVisible() override { return open && !open->IsCompleted(); }
    void Hide() override {
        // The pointer stays set and TrySetResult tolerates a second call, so Hide may follow a
        // tap. To the waiting step both look alike.
        if (open) open->TrySetResult();
    }
    // The player's closing tap.
    void Tap() { Hide(); }

private:
    std::shared_ptr<Platform::CompletionSource<void>> open;
};

// A lesson made of whatever steps the test appends.
class ScriptLesson final : public TutorialLesson {
public:
    // The demo flag comes last here but third in the base constructor.
    ScriptLesson(LessonId id, std::shared_ptr<const LessonStartContext> ctx, std::vector<TutorialTriggerId> preComplete = {},
                 std::vector<TutorialTriggerId> interrupt = {}, bool demo = false)
        : TutorialLesson(id, std::move(ctx), demo, std::move(preComplete), std::move(interrupt)) {}
    using TutorialLesson::Step;
    std::function<void(Core::App&)> onPostAction;
    void OnPostAction(Core::App& app) override {
        // An unset hook is skipped, because calling an empty std::function throws.
        if (onPostAction) onPostAction(app);
    }
    std::function<void(Core::App&)> onEnded;
    void OnEnded(Core::App& app) override {
        if (onEnded) onEnded(app);
    }
};

class TutorialTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Platform::LogCapture quiet;
        Core::Constants::Initialize();
        Model::GameData::DesignTables::Init();
    }

    void SetUp() override {
        // The frame loop and Interacts are static, so leftovers of an earlier test would otherwise
        // reach this one.
        Platform::FrameLoop::Reset();
        Core::Utils::Engine::Interacts::Clear();
        Platform::DataFolder::SetPath(folder.Path().string());
        proxy->SetApp(&app);
        app.commands = std::make_shared<Core::Commands::CommandsModule>(proxy);
        player = std::make_shared<Model::Players::Player>("p");
        app.playerProxy->SetPlayer(player);
        module = std::make_shared<TutorialModuleImpl>(proxy, nullptr, flags, meta, overlay);
        module->setAutoStartEnabled(true);
        app.tutorialModule = module;
    }
    void TearDown() override {
        // The app and the fixture both own the module, so both must let go.
        app.tutorialModule = nullptr;
        module.reset();
        Platform::FrameLoop::Reset();
        Platform::DataFolder::ResetPath();
    }

    static void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) Platform::FrameLoop::RunFrame(dt);
    }
    // Calls the handler directly and not through the event bus, so bus listeners do not hear it.
    void Trigger(TutorialTriggerId id) {
        module->OnTutorialTriggerEvent(Model::GameEvents::Events::TutorialTriggerEvent(id, {}));
    }
    void Update() { module->OnAppModuleUpdate(); }
    // Registers a lesson made by the test, with a condition.
    void Register(LessonId id, std::function<std::shared_ptr<TutorialLesson>(std::shared_ptr<const LessonStartContext>)> make,
                  std::shared_ptr<const LessonCondition> condition = nullptr) {
        // The lesson is built when make is called, so whatever the lambda captures must live until
        // then.
        meta->Meta(id, std::move(make), std::move(condition), false);
    }

    // Members are destroyed in reverse order, so the folder, declared first, goes last.
    TestSupport::TempFolder folder;
    Core::App app;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>();
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<TutorAppFlags> flags = std::make_shared<TutorAppFlags>();
    std::shared_ptr<LessonsMeta> meta = std::make_shared<LessonsMeta>(LessonsMeta::Empty{});
    std::shared_ptr<ScriptedOverlay> overlay = std::make_shared<ScriptedOverlay>();
    std::shared_ptr<TutorialModuleImpl> module;
};

}  // namespace TutorialTest
