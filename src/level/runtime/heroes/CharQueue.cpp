#include "level/runtime/heroes/CharQueue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEventHandler.h"
#include "level/runtime/game/LevelConstants.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/game/Game.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/marks/CharQueueStepOverlay.h"

namespace Model::Game::Queue {

using Model::GameEvents::Events::GuestFailedToOrderingEvent;

namespace {
// One world unit above the target.
constexpr Platform::Vector3 queueStepMarkerShift{0, 1, 0};
}  // namespace

void CharQueueStepOverlay::AddDigit(int digit) {
    digits.push_back(digit);
    if (view) view->AddDigit(digit);
}

void CharQueueStepOverlay::Dequeue() {
    for (int& digit : digits) --digit;
    std::erase_if(digits, [](int digit) { return digit <= 0; });
    if (view) view->Dequeue();
}

std::string CharQueueStepOverlay::text() const {
    std::string out;
    for (int digit : digits) out += (out.empty() ? "" : "+") + std::to_string(digit);
    return out;
}

bool CharQueue::SamePoint(Platform::Vector3 a, Platform::Vector3 b) {
    const Platform::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 9.9999994e-11f;
}

void CharQueue::Init(Game& level, std::string overlayTemplate) {
    game = &level;
    template_ = std::move(overlayTemplate);
    spareViews.clear();
    Model::GameEvents::GameEventHandler::AddTo<GuestFailedToOrderingEvent>(
        gameObject(), [this](const GuestFailedToOrderingEvent& ev) { OnGuestFailedToOrderingEvent(ev); });
}

void CharQueue::OnDestroy() { stop.Cancel(); }

bool CharQueue::Enqueue(CharQueueStepPtr step) {
    if (over || queueLength_ > LevelConstants::maxActionQueueLength - 1) return false;
    queue.push_back(step);
    ++queueLength_;
    AddOverlay(*step, queueLength_);
    if (!executingActionNow_) {
        executingActionNow_ = true;
        Execution().Forget(Platform::CancelReport::ignore);
    }
    return true;
}

// Marks are keyed by the world point they stand over and drawn where the hotel
// camera shows that point when the mark is made; without a camera the screen point
// is the world point in x and y.
void CharQueue::AddOverlay(const CharQueueStep& step, int number) {
    const std::optional<Platform::Vector3> check = step.CheckPos(*game);
    const Platform::Vector3 point = check ? *check : step.TargetPos(*game) + queueStepMarkerShift;
    const std::pair<float, float> key{point.x, point.y};
    auto it = overlays.find(key);
    if (it == overlays.end()) {
        const Platform::Camera* camera = Platform::Camera::main();
        const Platform::Vector3 screen = camera ? camera->WorldToScreenPoint(point) : point;
        CharQueueStepOverlay overlay({screen.x, screen.y, 0});
        overlay.view = &TakeView().Init(overlay.screenPoint);
        it = overlays.emplace(key, std::move(overlay)).first;
    }
    it->second.AddDigit(number);
}

// A mark put away before is taken again, shown, last among the queue's children as a
// new copy would be.
View::Components::CharQueueStepOverlay& CharQueue::TakeView() {
    while (!spareViews.empty()) {
        const Platform::Ref<View::Components::CharQueueStepOverlay> view = spareViews.back();
        spareViews.pop_back();
        if (!view || view->gameObject().IsPendingDestroy()) continue;
        view->transform().SetAsLastSibling();
        view->gameObject().SetActive(true);
        return *view;
    }
    return World::Hotel::SceneTemplates::Create<View::Components::CharQueueStepOverlay>(template_,
                                                                                       &gameObject().transform());
}

// Hidden at once, so a mark made again at its place in the same frame shows alone, and
// kept with no numbers for the next mark.
void CharQueue::PutAway(CharQueueStepOverlay& overlay) {
    if (View::Components::CharQueueStepOverlay* view = overlay.view.Get()) {
        view->Clear();
        view->gameObject().SetActive(false);
        spareViews.emplace_back(view);
    }
    overlay.view = nullptr;
}

void CharQueue::DequeueOverlays() {
    for (auto it = overlays.begin(); it != overlays.end();) {
        it->second.Dequeue();
        if (it->second.empty()) {
            PutAway(it->second);
            it = overlays.erase(it);
        } else {
            ++it;
        }
    }
}

void CharQueue::DestroyOverlays() {
    for (auto& [key, overlay] : overlays) PutAway(overlay);
    overlays.clear();
}

std::map<std::pair<float, float>, std::string> CharQueue::MarkTexts() const {
    std::map<std::pair<float, float>, std::string> texts;
    for (const auto& [key, overlay] : overlays) texts[key] = overlay.text();
    return texts;
}

Platform::Task<void> CharQueue::Execution() {
    const Platform::CancellationToken token = stop.Token();
    while (!queue.empty()) {
        executingStep_ = queue.front();
        queue.pop_front();
        executingStepRemoved = false;
        CharQueueStepContext context{[this] { RemoveThisStep(); }, [this] { SkipNextSameSteps(); },
                                     [this] { SkipAllSameSteps(); }, token};
        const CharQueueStepPtr step = executingStep_;
        // A step that fails is logged and the queue goes on with the next one;
        // otherwise the hero would take no step again for the rest of the level.
        std::optional<std::string> failure;
        try {
            co_await step->PreExecute(*game);
            token.ThrowIfCancellationRequested();
            co_await step->Execute(*game, context);
        } catch (const Platform::OperationCanceledError&) {
            throw;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (failure) game->LogError("Hero step failed: " + *failure);
        token.ThrowIfCancellationRequested();
        executingStep_.reset();
    }
    executingActionNow_ = false;
}

void CharQueue::RemoveThisStep() {
    queueLength_ = std::max(0, queueLength_ - 1);
    executingStepRemoved = true;
    DequeueOverlays();
}

// Same steps are of the executing step's kind at its target: a delivery to a room
// keeps the cleaning queued there for the room's next guest, and the other way round.
bool CharQueue::SameStep(const CharQueueStep& a, const CharQueueStep& b) const {
    return typeid(a) == typeid(b) && SamePoint(a.TargetPos(*game), b.TargetPos(*game));
}

void CharQueue::SkipNextSameSteps() {
    while (!queue.empty() && SameStep(*queue.front(), *executingStep_)) {
        queue.pop_front();
        --queueLength_;
        DequeueOverlays();
    }
}

void CharQueue::SkipAllSameSteps() {
    FilterQueue([&](const CharQueueStep& step) { return !SameStep(step, *executingStep_); });
}

void CharQueue::FilterQueue(const std::function<bool(const CharQueueStep&)>& predicate) {
    std::deque<CharQueueStepPtr> kept;
    for (const CharQueueStepPtr& step : queue) {
        if (predicate(*step)) kept.push_back(step);
    }
    if (kept.size() != queue.size()) ReplaceQueue(kept);
}

void CharQueue::ReplaceQueue(const std::deque<CharQueueStepPtr>& steps) {
    ClearOnlyQueue();
    for (const CharQueueStepPtr& step : steps) {
        if (!Enqueue(step)) break;
    }
}

void CharQueue::ClearOnlyQueue() {
    if (!executingStep_) return;
    queueLength_ = executingStepRemoved ? 0 : 1;
    queue.clear();
    DestroyOverlays();
    if (!executingStepRemoved) AddOverlay(*executingStep_, 1);
}

bool CharQueue::HasStep(const std::function<bool(const CharQueueStep*)>& predicate) const {
    if (predicate(executingStep_.get())) return true;
    return std::any_of(queue.begin(), queue.end(), [&](const CharQueueStepPtr& step) { return predicate(step.get()); });
}

void CharQueue::GameOver() {
    over = true;
    queueLength_ = 0;
    queue.clear();
    DestroyOverlays();
    stop.Cancel();
}

void CharQueue::OnGuestFailedToOrderingEvent(const GuestFailedToOrderingEvent& ev) {
    const Guest::GuestCtl* guest = ev.guest.Get();
    if (!guest || !guest->placeId() || !game) return;
    const Platform::Vector3 target = game->cs->GetPlaceGuestPos(*guest->placeId());
    FilterQueue([&](const CharQueueStep& step) { return !SamePoint(step.TargetPos(*game), target); });
}

}  // namespace Model::Game::Queue
