#pragma once
// The player progress routine as the hotel view's chapter bar reads it: the pending
// step of the current hotel's chapter bar. The shell's routine chain implements it.

#include "platform/async/Task.h"

namespace Model::GameData {
struct ChapterTransition;
}

namespace Core::AppModule::Routines::Modules {

class PlayerProgressCtl {
public:
    virtual ~PlayerProgressCtl() = default;

    // Null until UpdateTransition has run.
    virtual const Model::GameData::ChapterTransition* chapterTransition() const = 0;
    // Recomputes the transition from the current hotel's level and chapter level.
    virtual void UpdateTransition() = 0;
    virtual Platform::Task<void> TryAnimateChapterProgress() = 0;
};

}  // namespace Core::AppModule::Routines::Modules
