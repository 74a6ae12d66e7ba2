#pragma once
// The tutorial module: the one entry point of the scripted tutorial. It owns the lesson
// registry and the switches, runs at most one lesson through its executor, hears the
// start events, the step triggers and the app's own tutorial actions on the event bus,
// and drives the executor once a frame from the main controller's update.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/TutorialModule.h"
#include "tutorial/LessonExecutor.h"

namespace Core {
class Main;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}
namespace Model::GameEvents {
class GameEventHandler;
}
namespace Model::GameEvents::Events {
class TutorialActionEvent;
class TutorialStartTriggerEvent;
class TutorialTriggerEvent;
}  // namespace Model::GameEvents::Events

namespace Core::AppModule::Tutorial {

class LessonsMeta;
class LessonOverlay;

class TutorialModuleImpl final : public TutorialModule, private LessonHost {
public:
    static constexpr const char* autoStartEnabledKey = "tutorialAutoStartEnabled";

    TutorialModuleImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<AppSignals> signals,
                       std::shared_ptr<TutorAppFlags> flags, std::shared_ptr<LessonsMeta> lessonsMeta,
                       std::shared_ptr<LessonOverlay> overlay);
    ~TutorialModuleImpl() override;
    TutorialModuleImpl(const TutorialModuleImpl&) = delete;
    TutorialModuleImpl& operator=(const TutorialModuleImpl&) = delete;

    TutorAppFlags& tutorAppFlags() const override { return *flags; }
    bool enabled() const override { return isEnabled; }
    bool autoStartEnabled() const override;
    void setAutoStartEnabled(bool value) override;
    bool isBusy() const override { return executor != nullptr; }
    LessonId currentLessonId() const override;
    std::optional<LessonStartTriggerEvent> currentLessonStartTrigger() const override;
    bool isFirstRun() const override;
    bool useCinematicCamera() const override;
    bool TryStartTutorial(LessonStartTriggerEvent trigger, std::shared_ptr<const LessonStartContext> ctx) override;
    void StartLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> ctx) override;
    bool AdmHasCustomLevelLesson(int32_t levelNum) const override;
    void AdmStartCustomLevelLesson(int32_t levelNum, std::shared_ptr<const Model::Level::CustomLevelStart> start) override;
    bool IsLessonAvailable(LessonId lessonId, LessonStartTriggerEvent trigger) const override;
    void StopLesson() override;
    std::optional<LessonMeta> GetFirstLessonMeta(Model::GameData::LevelCond levelCond) const override;

    void StartLesson(std::shared_ptr<Lessons::TutorialLesson> lesson);
    // The app's switch for the next level's camera (AppFlags, above the tutorial).
    std::function<bool()> cinematicCameraForNextLevel;
    // The running lesson's executor; none while idle.
    const std::shared_ptr<LessonExecutor>& currentExecutor() const { return executor; }
    const LessonsMeta& lessons() const { return *lessonsMeta; }

    // Subscribes to the event bus on the main controller's listeners holder and to its
    // per-frame update; done on the main-ready signal, or at once by a caller without one.
    void HookUp(Core::Main& main);
    void Dispose();

    void OnTutorialStartTriggerEvent(const Model::GameEvents::Events::TutorialStartTriggerEvent& e);
    void OnTutorialTriggerEvent(const Model::GameEvents::Events::TutorialTriggerEvent& e);
    void OnTutorialActionEvent(const Model::GameEvents::Events::TutorialActionEvent& e);
    void OnAppModuleUpdate();

private:
    void OnLessonFinished(uint64_t generation) override;
    void OnLessonInterrupted(uint64_t generation) override;
    void OnLessonFailed(uint64_t generation, const std::string& what) override;
    // The lesson's own end, whichever road ended it.
    void EndLesson(Lessons::TutorialLesson& lesson);
    Core::App& app() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<TutorAppFlags> flags;
    std::shared_ptr<LessonsMeta> lessonsMeta;
    std::shared_ptr<LessonOverlay> overlay;
    bool isEnabled = true;
    std::shared_ptr<LessonExecutor> executor;
    uint64_t generation = 0;
    struct Hooks;
    std::unique_ptr<Hooks> hooks;
};

}  // namespace Core::AppModule::Tutorial
