#pragma once
// A hero's action queue: at most four steps (the one walking counts until it
// arrives), executed one after the other, with a numbered mark over every pending
// target, and the means for an executing step to drop later steps to its place.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level/runtime/heroes/CharQueueStep.h"
#include "level/runtime/heroes/CharQueueStepOverlay.h"
#include "platform/async/CancellationToken.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Model::GameEvents::Events {
class GuestFailedToOrderingEvent;
}

namespace Model::Game::Queue {

class CharQueue : public Platform::Component {
public:
    static constexpr const char* zevOverlayTemplate = "Components/ZevQueueStepOverlay";
    static constexpr const char* zidudiOverlayTemplate = "Components/ZidudiQueueStepOverlay";

    void Init(Game& game, std::string queueStepOverlayTemplate);

    // False when the queue is full.
    bool Enqueue(CharQueueStepPtr step);
    void ReplaceQueue(const std::deque<CharQueueStepPtr>& steps);
    void ClearOnlyQueue();
    void FilterQueue(const std::function<bool(const CharQueueStep&)>& predicate);
    // Asked with null for the executing step when idle.
    bool HasStep(const std::function<bool(const CharQueueStep*)>& predicate) const;
    bool IsEmpty() const { return queue.empty(); }
    void GameOver();

    int queueLength() const { return queueLength_; }
    const CharQueueStep* executingStep() const { return executingStep_.get(); }
    bool executingActionNow() const { return executingActionNow_; }
    // The marks by their screen points (x, y), with their numbers as shown.
    std::map<std::pair<float, float>, std::string> MarkTexts() const;
    const std::string& queueStepOverlayTemplate() const { return template_; }

    void OnGuestFailedToOrderingEvent(const Model::GameEvents::Events::GuestFailedToOrderingEvent& ev);

    static bool SamePoint(Platform::Vector3 a, Platform::Vector3 b);

protected:
    void OnDestroy() override;

private:
    Game* game = nullptr;
    std::string template_;
    std::deque<CharQueueStepPtr> queue;
    std::map<std::pair<float, float>, CharQueueStepOverlay> overlays;
    // Marks put away, hidden, for the next marks to take instead of new copies.
    std::vector<Platform::Ref<View::Components::CharQueueStepOverlay>> spareViews;
    bool executingActionNow_ = false;
    CharQueueStepPtr executingStep_;
    bool executingStepRemoved = false;
    int queueLength_ = 0;
    bool over = false;
    Platform::CancellationSource stop;

    void AddOverlay(const CharQueueStep& step, int number);
    View::Components::CharQueueStepOverlay& TakeView();
    void PutAway(CharQueueStepOverlay& overlay);
    void DequeueOverlays();
    void DestroyOverlays();
    void RemoveThisStep();
    bool SameStep(const CharQueueStep& a, const CharQueueStep& b) const;
    void SkipNextSameSteps();
    void SkipAllSameSteps();
    Platform::Task<void> Execution();
};

}  // namespace Model::Game::Queue
