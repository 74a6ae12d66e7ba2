// A lesson waiting, with the game input off, for a trigger only a guest raises, on a
// level that holds no guest, spawning or planned: the trigger cannot come, so the lesson
// stops and the level is given back at once; while a guest is still planned it waits.
#include <gtest/gtest.h>

#include <memory>

#include "TutorialFixture.h"
#include "common/Main.h"
#include "common/MainProxy.h"
#include "level/runtime/LevelFixture.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/IdleMain.h"

namespace {

using namespace Core::AppModule::Tutorial;
using T = TutorialTriggerId;

// The main controller as the tutorial asks it: the test's running level.
class LevelHolderMain final : public View::Screen::IdleMain {
public:
    explicit LevelHolderMain(Core::App& app) : application(app) {}
    Platform::GameObject& sceneObject() const override { return *object; }
    Core::App& app() const override { return application; }
    Core::UI::UITaskManager& taskManager() const override { return queue; }
    Platform::GameObject& appModuleListenersHolder() const override { return *object; }
    Model::Game::Game* game() const override { return level; }

    Model::Game::Game* level = nullptr;

private:
    Core::App& application;
    mutable Core::UI::UITaskManagerImpl queue;
    Platform::GameObject* object = Platform::GameObject::Create("Main");
};

class LessonGuestGoneTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Platform::DataFolder::SetPath(folder.Path().string());
        proxy->SetApp(&app);
        app.commands = std::make_shared<Core::Commands::CommandsModule>(proxy);
        app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("p"));
        app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        app.mainProxy->SetMain(&coreMain);
        module = std::make_shared<TutorialModuleImpl>(proxy, nullptr, flags, meta, overlay);
        app.tutorialModule = module;
        meta->Meta(LessonId(40), [](std::shared_ptr<const LessonStartContext> ctx) {
            auto lesson = std::make_shared<TutorialTest::ScriptLesson>(LessonId(40), ctx);
            lesson->Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& a) {
                a.tutorialModule->tutorAppFlags().SetGameInputState(false);
            });
            lesson->Step(T::guestReceiveOrder, nullptr, nullptr, nullptr, nullptr);
            return lesson;
        }, nullptr, true);
    }
    void TearDown() override {
        app.tutorialModule = nullptr;
        module.reset();
        app.mainProxy->SetMain(nullptr);
        Platform::DataFolder::ResetPath();
        LevelTest::TearDown();
    }

    // The level started with the plan, the lesson started on it, a few frames played.
    void StartLessonOn(std::shared_ptr<const Model::Director::Scenario::Scenario> plan) {
        Start(std::move(plan));
        coreMain.level = game;
        for (int i = 0; i < 30 && !game->isPlaying(); ++i) Platform::FrameLoop::RunFrame(1.0f / 30);
        ASSERT_TRUE(game->isPlaying());
        module->StartLesson(LessonId(40), nullptr);
        ASSERT_TRUE(module->isBusy());
        for (int i = 0; i < 5; ++i) module->OnAppModuleUpdate();
    }

    TestSupport::TempFolder folder;
    Core::App app;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>();
    std::shared_ptr<TutorAppFlags> flags = std::make_shared<TutorAppFlags>();
    std::shared_ptr<LessonsMeta> meta = std::make_shared<LessonsMeta>(LessonsMeta::Empty{});
    std::shared_ptr<TutorialTest::ScriptedOverlay> overlay = std::make_shared<TutorialTest::ScriptedOverlay>();
    std::shared_ptr<TutorialModuleImpl> module;
    LevelHolderMain coreMain{app};
};

TEST_F(LessonGuestGoneTest, ALevelWithoutAGuestLeftGetsItsInputBack) {
    StartLessonOn(Plans({}));
    EXPECT_FALSE(module->isBusy()) << "the lesson stopped";
    EXPECT_FALSE(flags->disableGameInput.Value()) << "the level's input is back";
    EXPECT_NE(app.player()->tutorial.lastCompletedLessonId, 40) << "not recorded";
}

TEST_F(LessonGuestGoneTest, APlannedGuestKeepsTheLessonWaiting) {
    StartLessonOn(Plans({Plan(1, 2000)}));
    EXPECT_TRUE(module->isBusy());
    EXPECT_TRUE(flags->disableGameInput.Value());
}

}  // namespace
