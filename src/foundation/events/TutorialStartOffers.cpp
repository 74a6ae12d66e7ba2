/*
 * Ties a bus subscription to the lifetime of one object: the constructor adds it and keeps the id
 * by which the destructor removes it.
 */
#include "foundation/events/TutorialStartOffers.h"

#include <utility>

#include "common/TutorialModule.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"

namespace Core::AppModule::Tutorial {

using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::TutorialStartTriggerEvent;

// The callback shares ownership of the module and ignores triggers when that pointer is null.
TutorialStartOffers::TutorialStartOffers(std::shared_ptr<TutorialModule> module)
    : handler(GameEvents<TutorialStartTriggerEvent>::Add([module = std::move(module)](const TutorialStartTriggerEvent& e) {
          if (module) module->TryStartTutorial(e.triggerId, e.ctx);
      })) {}

TutorialStartOffers::~TutorialStartOffers() { GameEvents<TutorialStartTriggerEvent>::Remove(handler); }

}  // namespace Core::AppModule::Tutorial
