#pragma once
// Hands the start triggers fired on the event bus (TutorialStartTriggerEvent) to the
// tutorial module, for as long as this object lives: a screen that fires one offers
// the tutorial a lesson start.

#include <cstdint>
#include <memory>

namespace Core::AppModule::Tutorial {

class TutorialModule;

class TutorialStartOffers {
public:
    explicit TutorialStartOffers(std::shared_ptr<TutorialModule> module);
    ~TutorialStartOffers();
    TutorialStartOffers(const TutorialStartOffers&) = delete;
    TutorialStartOffers& operator=(const TutorialStartOffers&) = delete;

private:
    std::uint64_t handler;  // the event bus's id of the subscription
};

}  // namespace Core::AppModule::Tutorial
