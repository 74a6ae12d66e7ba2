#pragma once
// The registry of every lesson of the game, in its fixed order of priority: the lesson
// each id makes, the condition under which the tutorial may start it by itself, and
// whether it runs a game level. Lessons whose script the game does not carry yet are
// registered without a maker: they keep their place and their condition (the repair of
// old progress reads their levels) and are never offered.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "common/LessonMeta.h"
#include "common/LessonStartContext.h"
#include "common/TutorialIds.h"

namespace Model::Level {
struct CustomLevelStart;
}

namespace Core::AppModule::Tutorial {

namespace Lessons {
class TutorialLesson;
}

class LessonsMeta {
public:
    using LessonPtr = std::shared_ptr<Lessons::TutorialLesson>;
    using Maker = std::function<LessonPtr(std::shared_ptr<const LessonStartContext>)>;
    using CustomLevelFactory = std::function<LessonPtr(std::shared_ptr<const Model::Level::CustomLevelStart>)>;

    struct Entry : LessonMeta {
        Maker make;  // none: the lesson's script is not in the game
    };

    // The lessons the hotel view's routine chain may see start while its routines run.
    static const std::set<LessonId>& appRoutinesExpectedLessons();

    // Fills the registration table.
    LessonsMeta();
    // An empty registry, for a table of the caller's own.
    struct Empty {};
    explicit LessonsMeta(Empty) {}

    // A second registration of an id fails (std::invalid_argument).
    void Meta(LessonId lessonId, Maker make, std::shared_ptr<const LessonCondition> condition, bool isGameLevelSession);

    const std::vector<Entry>& metas() const { return entries; }
    const Entry* Find(LessonId id) const;
    // std::out_of_range "Cant create lesson with id {0}" for an id without a maker.
    LessonPtr CreateTutorialLessonById(LessonId id, std::shared_ptr<const LessonStartContext> ctx) const;
    bool CanCreate(LessonId id) const;
    std::shared_ptr<const LessonCondition> GetCondition(LessonId id) const;
    LessonId GetLastCompletedLessonId(LessonId id) const;
    bool IsLessonAvailable(Core::App& app, LessonId lessonId, LessonStartTriggerEvent trigger) const;
    // The first game-level lesson registered for exactly this hotel and level; none
    // without one.
    CustomLevelFactory CustomLevelLessonFactoryByLevel(int32_t hotelId, int32_t levelNum) const;

private:
    std::vector<Entry> entries;
    std::map<LessonId, size_t> byId;
};

}  // namespace Core::AppModule::Tutorial
