#pragma once
// The tutorial as the routine chain sees it: whether a lesson runs, the lessons the
// hotel view may start before and after the routines, the one-time repair of old
// players, and what the next-hotel flow asks. NoLessons stands for a game without
// lessons (tools, tests, and until the tutorial module is in the app).

#include <cstdint>
#include <optional>
#include <string>

#include "common/LevelCond.h"
#include "platform/async/Task.h"

namespace Core::AppModule::Routines {

class RoutineLessons {
public:
    // The hotel view's two moments to start a lesson.
    enum class Trigger { preMetaOpened, metaOpened };

    virtual ~RoutineLessons() = default;

    virtual bool isBusy() const = 0;
    // Lessons start by themselves (off in automated runs).
    virtual bool autoStartEnabled() const = 0;
    // Whether a lesson started.
    virtual bool TryStart(Trigger trigger) = 0;
    // The running lesson when the chain does not expect it (a routine started it
    // unasked); none otherwise. hotelLevel: the current hotel's level.
    virtual std::optional<std::string> UnexpectedRunningLesson(int32_t hotelLevel) const = 0;
    // The repair of players whose tutorial stopped at its old last lesson.
    virtual Platform::Task<void> MaybeFixMissedUpgradesAndUserId() = 0;
    // The first lesson of that level waits for a trigger other than the level's start,
    // so the level must not start by itself.
    virtual bool FirstLessonHoldsLevelStart(Model::GameData::LevelCond levelCond) const = 0;
    // The next hotel was unlocked (a lesson may wait for it).
    virtual void OnNextHotelUnlocked() = 0;
};

class NoLessons final : public RoutineLessons {
public:
    bool isBusy() const override { return false; }
    bool autoStartEnabled() const override { return false; }
    bool TryStart(Trigger) override { return false; }
    std::optional<std::string> UnexpectedRunningLesson(int32_t) const override { return std::nullopt; }
    Platform::Task<void> MaybeFixMissedUpgradesAndUserId() override { return Platform::CompletedTask(); }
    bool FirstLessonHoldsLevelStart(Model::GameData::LevelCond) const override { return false; }
    void OnNextHotelUnlocked() override {}
};

}  // namespace Core::AppModule::Routines
