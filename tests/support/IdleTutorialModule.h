/*
 * Answers the whole tutorial interface as a module that is enabled but never busy: no lesson is
 * current or available, and requests to start or stop one do nothing. The only state is the set of
 * flags, shared with the test that passed them in. A test changes a flag, and code reading it
 * through the module sees the change.
 */
#pragma once
// A tutorial that runs no lesson and only holds the switches a test sets: what the
// screens and popups read through the app's module.

#include <memory>

#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"

namespace TestSupport {

class IdleTutorialModule final : public Core::AppModule::Tutorial::TutorialModule {
public:
    using LessonId = Core::AppModule::Tutorial::LessonId;
    using Trigger = Core::AppModule::Tutorial::LessonStartTriggerEvent;

    // With a null pointer the module makes its own flags, so tutorAppFlags always has an object to
    // return. Inside the initialiser `flags` means the parameter, not the member.
    explicit IdleTutorialModule(std::shared_ptr<Core::AppModule::Tutorial::TutorAppFlags> flags)
        : flags(flags ? std::move(flags) : std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>()) {}

    bool isBusy() const override { return false; }
    bool enabled() const override { return true; }
    bool autoStartEnabled() const override { return false; }
    void setAutoStartEnabled(bool) override {}
    bool isFirstRun() const override { return false; }
    bool useCinematicCamera() const override { return false; }
    LessonId currentLessonId() const override { return LessonId::none; }
    std::optional<Trigger> currentLessonStartTrigger() const override { return std::nullopt; }
    bool TryStartTutorial(Trigger, std::shared_ptr<const Core::AppModule::Tutorial::LessonStartContext>) override {
        return false;
    }
    bool IsLessonAvailable(LessonId, Trigger) const override { return false; }
    std::optional<Core::AppModule::Tutorial::LessonMeta> GetFirstLessonMeta(Model::GameData::LevelCond) const override {
        return std::nullopt;
    }
    void StartLesson(LessonId, std::shared_ptr<const Core::AppModule::Tutorial::LessonStartContext>) override {}
    void StopLesson() override {}
    bool AdmHasCustomLevelLesson(int32_t) const override { return false; }
    void AdmStartCustomLevelLesson(int32_t, std::shared_ptr<const Model::Level::CustomLevelStart>) override {}
    // The reference is writable although the method is const, so readers can also change the
    // shared flags.
    Core::AppModule::Tutorial::TutorAppFlags& tutorAppFlags() const override { return *flags; }

private:
    std::shared_ptr<Core::AppModule::Tutorial::TutorAppFlags> flags;
};

}  // namespace TestSupport
