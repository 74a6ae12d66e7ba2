/*
 * Shows one tutorial message at a time over the game, with highlights, an optional skin and a
 * speaking avatar, and hides it on request or on a tap. Show and Hide start coroutines that wait
 * until the overlay is fully open or closed, so a showing and a hiding don't cut into each other's
 * animation. The state, the shown options and the post action are shared between them. The
 * coroutines hold the overlay by Ref and test it after each wait, because it can be destroyed
 * meanwhile.
 */
#include "tutorial/overlay/TutorialOverlay.h"

#include <utility>
#include <vector>

#include "foundation/core/Singletons.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/InteractContext.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/TextId.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UITemplates.h"
#include "scene/tutorial/HighlightElementId.h"
#include "tutorial/overlay/TutorialKitComponents.h"
#include "tutorial/highlights/HighlightArea.h"
#include "tutorial/highlights/HighlightsOverlay.h"
#include "tutorial/highlights/PointerBob.h"
#include "tutorial/overlay/MessageBalloon.h"
#include "tutorial/overlay/MessageLayer.h"
#include "tutorial/overlay/MessagePanel.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/templates/Templates.h"

namespace View::Components::TutorialKit {
namespace {

using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::TutorialOverlayEnterEvent;
using Model::GameEvents::Events::TutorialOverlayExitEvent;
using Platform::CanvasGroup;
using Platform::TweenManager;

// The process's overlay; clearing the singletons takes it away.
struct OverlayHolder {
    Platform::Ref<TutorialOverlay> overlay;
};

// With create false this only looks, so the result may be null; with create true it is not.
std::shared_ptr<OverlayHolder> Holder(bool create) {
    std::shared_ptr<OverlayHolder> holder;
    if (Core::Utils::Singletons::TryGet(holder) || !create) return holder;
    // The second function is the cleanup for when the singletons are cleared, and it destroys the
    // overlay's object along with the holder's reference.
    return Core::Utils::Singletons::GetOrCreate<OverlayHolder>(
        [] { return std::make_shared<OverlayHolder>(); },
        [](const std::shared_ptr<OverlayHolder>& held) {
            if (TutorialOverlay* overlay = held->overlay.Get()) Platform::GameObject::Destroy(&overlay->gameObject());
            held->overlay = nullptr;
        });
}

// The tween can outlive the group, so both functions go through a Ref: a destroyed group reads as
// 0 and is not written to.
Platform::Tween Fade(CanvasGroup* group, float to, float seconds) {
    Platform::Ref<CanvasGroup> ref(group);
    return TweenManager::Main().To<float>([ref] { return ref ? ref->alpha : 0.f; },
                                          [ref](float a) {
                                              if (CanvasGroup* g = ref.Get()) g->alpha = a;
                                          },
                                          to, seconds);
}

Platform::Tween Scale(Platform::RectTransform* rect, float to, float seconds) {
    Platform::Ref<Platform::RectTransform> ref(rect);
    return TweenManager::Main().To<float>([ref] { return ref ? ref->localScale().x : 0.f; },
                                          [ref](float s) {
                                              if (Platform::RectTransform* r = ref.Get()) r->SetLocalScale({s, s, 1});
                                          },
                                          to, seconds);
}

// Resumes when the sequence has ended, completed or killed.
Platform::Task<> Finished(Platform::Sequence sequence) {
    Platform::CompletionSource<> done;
    sequence.OnKill([done]() mutable { done.TrySetResult(); });
    co_await done.task();
}

// A destroyed overlay counts as settled, or a coroutine waiting on it would never resume; callers
// therefore test the Ref next.
bool Settled(const Platform::Ref<TutorialOverlay>& self) {
    return !self || self->state() == TutorialOverlay::State::closed ||
           self->state() == TutorialOverlay::State::opened;
}

std::string TextOf(const OverlayMessage& message) {
    if (const auto* literal = std::get_if<std::string>(&message)) return *literal;
    return std::get<Core::Nls::TextId0>(message).GetText();
}

}  // namespace

const Core::Utils::Log& TutorialOverlay::log() {
    static const std::shared_ptr<Core::Utils::Log> logger = Core::Utils::Log::create<TutorialOverlay>();
    return *logger;
}

// Kept outside the overlay object, so subscriptions last when the overlay is destroyed and built
// again.
Platform::ReactiveProperty<bool>& TutorialOverlay::IsShowing() {
    static Platform::ReactiveProperty<bool> showing(false);
    return showing;
}

// Creates the overlay on first use and again after Destroy. The kinds have to be registered before
// the template is created from them.
TutorialOverlay& TutorialOverlay::instance() {
    std::shared_ptr<OverlayHolder> holder = Holder(true);
    if (TutorialOverlay* overlay = holder->overlay.Get()) return *overlay;
    RegisterTutorialKitComponents(Platform::UITemplates::registry());
    TutorialOverlay& overlay = Core::UI::Templates::Create<TutorialOverlay>();
    // Starts inactive, as SetUp activates the object with the first message.
    overlay.gameObject().SetActive(false);
    Platform::GameObject::DontDestroyOnLoad(&overlay.gameObject());
    holder->overlay = &overlay;
    return overlay;
}

void TutorialOverlay::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TutorialOverlay>("TutorialOverlay")
        .Field("selfGroup", &TutorialOverlay::selfGroup)
        .Field("screenBlockerObj", &TutorialOverlay::screenBlockerObj)
        .Field("highlights", &TutorialOverlay::highlights)
        .Field("stepSkins", &TutorialOverlay::stepSkins)
        .Field("messageLayer", &TutorialOverlay::messageLayer)
        .Field("selfBtn", &TutorialOverlay::selfBtn)
        .Field("selfRect", &TutorialOverlay::selfRect);
}

// Subscriptions are kept in taps. The button is told to ignore the tutorial's own interact
// context, so that a lesson's block on input doesn't stop the tap that ends its message.
void TutorialOverlay::Awake() {
    if (Core::Components::Basic::Btn* button = selfBtn.Get()) {
        button->AddInteractContextToIgnore(Core::Utils::Engine::InteractContext::tutorial);
        taps.Add(button->onClick.Subscribe([this] { OnScreenTap(); }));
    }
    if (HighlightsOverlay* layer = highlights.Get())
        taps.Add(layer->onAreaClick.Subscribe([this](int index) { OnAreaTap(index); }));
}

// Works after the frame's updates, so the panel is kept clear of where the elements and the hand
// are now, not where they were when the message opened.
void TutorialOverlay::LateUpdate() {
    MessageLayer* message = messageLayer.Get();
    HighlightsOverlay* layer = highlights.Get();
    Platform::RectTransform* self = selfRect.Get();
    // Without a visible message there is nothing to move out of the way.
    if (!message || !layer || !self || !message->gameObject().activeSelf()) return;
    std::vector<Platform::Rect> boxes;
    for (auto& area : layer->areas) {
        HighlightArea* a = area.Get();
        if (!a || !a->gameObject().activeSelf() || !a->selfRect) continue;
        Platform::Vector3 corners[4];
        a->selfRect->GetWorldCorners(corners);
        boxes.push_back({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
        // The pointing hand stands above its element's middle, often past its top.
        if (Platform::GameObject* hand = a->pointerIconObj.Get(); hand && hand->activeSelf())
            if (const auto* bob = hand->GetComponent<PointerBob>()) boxes.push_back(bob->Reach());
    }
    Platform::Vector3 corners[4];
    self->GetWorldCorners(corners);
    // The overlay's own rectangle serves as the bounds, which keeps the panel on the screen.
    message->KeepClearOf(boxes, {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
}

// Returns a task that ends when this message begins to hide, not when its fade-out is over. The
// showing itself may start later, after an earlier message has closed.
std::shared_ptr<Core::UI::UITask> TutorialOverlay::Show(const TutorialOverlayOptions& options) {
    auto finish = std::make_shared<std::function<void()>>();
    std::shared_ptr<Core::UI::SimpleUITask> task =
        Core::UI::SimpleUITask::FromWork([finish](Core::UI::SimpleUITask::Done done) { *finish = std::move(done); });
    // The task's work hands over the callback that ends it, so the task is started before the
    // sequence that will use it.
    task->StartTask();
    PostAction post = [finish] {
        // Emptying the shared callback before calling it makes a second call do nothing.
        if (auto done = std::exchange(*finish, nullptr)) done();
    };
    // The options are copied into shared storage, as the coroutine goes on after the caller's
    // reference may be gone.
    ShowSequence(Platform::Ref<TutorialOverlay>(&instance()), std::make_shared<const TutorialOverlayOptions>(options),
                 std::move(post))
        .Forget();
    return task;
}

void TutorialOverlay::Hide() { HideSequence(Platform::Ref<TutorialOverlay>(&instance())).Forget(); }

// Goes through instance(), so asking creates the overlay if there is none yet.
bool TutorialOverlay::IsVisible() { return instance().gameObject().activeInHierarchy(); }

void TutorialOverlay::Destroy() {
    // Looks without creating, so that destroying an overlay nobody used doesn't build a holder
    // first.
    std::shared_ptr<OverlayHolder> holder = Holder(false);
    if (!holder) return;
    if (TutorialOverlay* overlay = holder->overlay.Get()) Platform::GameObject::Destroy(&overlay->gameObject());
    holder->overlay = nullptr;
}

// The steps run in a fixed order: wait for rest, hide the old message, set up the new one, tell
// the listeners, then animate.
Platform::Task<> TutorialOverlay::ShowSequence(Platform::Ref<TutorialOverlay> self,
                                               std::shared_ptr<const TutorialOverlayOptions> options, PostAction post) {
    co_await Platform::WaitUntil([self] { return Settled(self); });
    if (!self) co_return;
    // Options still stored mean that a message is up; it is hidden in full, its post action
    // included, before its fields are overwritten.
    if (self->shownOptions) {
        co_await HideSequence(self);
        if (!self) co_return;
    }
    // From here until the opening ends, other showings and hidings wait in Settled.
    self->currentState = State::opening;
    if (CanvasGroup* group = self->selfGroup.Get()) group->SetInteractable(true);
    self->shownOptions = options;
    self->currentPostAction = std::move(post);
    // Lets the new message be closed by a tap again.
    self->hideOnTapAsked = false;
    self->SetUp(*options);
    // Listeners hear of the message once it is set up but before it has faded in.
    GameEvents<TutorialOverlayEnterEvent>::Fire(TutorialOverlayEnterEvent(options));
    co_await Finished(self->ShowAnim(options->showTextBalloon));
    if (!self) co_return;
    // Set only after the animation, which is what releases a hiding that was asked for during the
    // opening.
    self->currentState = State::opened;
}

// Resets what the last message left and applies the new options. The object must be active before
// the measuring, and the texts are in place before the final layout.
void TutorialOverlay::SetUp(const TutorialOverlayOptions& options) {
    gameObject().SetActive(true);
    // Sized over the screen before the elements' boxes are measured in it.
    Platform::Canvas::ForceUpdateCanvases();
    HighlightsOverlay* layer = highlights.Get();
    if (layer) layer->Clear();
    if (Platform::RectTransform* skins = stepSkins.Get())
        for (Platform::Transform* child : skins->children()) child->gameObject().SetActive(false);
    // Notifies even if the value was already true.
    IsShowing().SetValueAndForceNotify(true);

    // Shading and the plain blocker take turns: exactly one of the two is switched on.
    if (layer) layer->gameObject().SetActive(options.useScreenShading);
    if (Platform::GameObject* blocker = screenBlockerObj.Get()) blocker->SetActive(!options.useScreenShading);

    shownExitRule = options.exitRule;
    // Areas are added in the order of options.elements, and OnAreaTap relies on this when it uses
    // an area's index in that list.
    if (layer)
        for (HighlightElemId id : options.elements) layer->AddElement(id, options.showHandIcon);

    // A skin is picked by its child's name; if none matches, all of them stay off.
    if (options.stepSkinId)
        if (Platform::RectTransform* skins = stepSkins.Get())
            for (Platform::Transform* child : skins->children())
                if (child->gameObject().name() == *options.stepSkinId) child->gameObject().SetActive(true);

    if (MessageLayer* message = messageLayer.Get()) {
        message->gameObject().SetActive(options.message.has_value());
        // The tap hint goes with the tapOnScreen rule only, so messages that end in another way
        // don't promise it.
        if (options.message)
            message->SetUp(options.place, options.avatar, TextOf(*options.message),
                           options.exitRule == ExitRule::tapOnScreen);
    }
    if (Platform::RectTransform* rect = selfRect.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Closes the current message. The exit event and the post action come before the fade-out, so the
// lesson can go on while the overlay is still disappearing.
Platform::Task<> TutorialOverlay::HideSequence(Platform::Ref<TutorialOverlay> self) {
    co_await Platform::WaitUntil([self] { return Settled(self); });
    if (!self) co_return;
    self->currentState = State::closing;
    // ShowSequence makes the group interactable again for the next message.
    if (CanvasGroup* group = self->selfGroup.Get()) group->SetInteractable(false);
    // Options and action are taken out of the fields before anything outside is called. A handler
    // that calls Show then waits for the closing to end and finds no old message to hide.
    std::shared_ptr<const TutorialOverlayOptions> options = std::exchange(self->shownOptions, nullptr);
    PostAction post = std::exchange(self->currentPostAction, nullptr);
    GameEvents<TutorialOverlayExitEvent>::Fire(TutorialOverlayExitEvent(options));
    if (post) post();
    // The action may have destroyed the overlay, so the Ref is tested again before it is used.
    if (!self) co_return;
    co_await Finished(self->HideAnim());
    if (!self) co_return;
    if (HighlightsOverlay* layer = self->highlights.Get()) layer->Clear();
    self->currentState = State::closed;
}

// Taps after the first are dropped until the next message is set up. A tap during the opening
// isn't lost: the hiding waits for the opening to end.
void TutorialOverlay::HideOnTap() {
    if (hideOnTapAsked) return;
    hideOnTapAsked = true;
    HideSequence(Platform::Ref<TutorialOverlay>(this)).Forget();
}

void TutorialOverlay::OnScreenTap() {
    const HighlightsOverlay* layer = highlights.Get();
    // An element that wasn't found has no area to tap, so in that case a tap anywhere closes the
    // message and the player isn't stuck behind it.
    const bool missing = layer && layer->hasMissingElements();
    if (shownExitRule == ExitRule::tapOnScreen || missing) HideOnTap();
}

void TutorialOverlay::OnAreaTap(int index) {
    // The element is looked up again by its id at the time of the tap; with an index out of range,
    // or no such element on the screen, the message is just hidden.
    if (shownOptions && index >= 0 && index < int(shownOptions->elements.size()))
        if (HighlightElementId* element = HighlightElementId::GetElementOnScreen(shownOptions->elements[index]))
            element->Activate();
    HideOnTap();
}

// Start values are written while the sequence is built, not when its turn comes, so the avatar and
// balloons are already invisible during the wait before balloonAt.
Platform::Sequence TutorialOverlay::BalloonShow() {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    MessagePanel* panel = messageLayer ? messageLayer->messagePanel.Get() : nullptr;
    if (!panel) return sequence;
    if (CanvasGroup* avatar = panel->avatarGroup.Get()) {
        avatar->alpha = 0;
        sequence.Insert(0, Fade(avatar, 1, balloonSeconds));
    }
    // Both balloons are animated although only one is active, so this code needn't know the chosen
    // side.
    for (MessageBalloon* balloon : {panel->leftBalloon.Get(), panel->rightBalloon.Get()}) {
        if (!balloon) continue;
        if (CanvasGroup* group = balloon->selfGroup.Get()) {
            group->alpha = 0;
            sequence.Insert(0, Fade(group, 1, balloonSeconds));
        }
        if (Platform::RectTransform* rect = balloon->selfRect.Get()) {
            rect->SetLocalScale({0, 0, 1});
            sequence.Insert(0, Scale(rect, 1, balloonSeconds));
        }
    }
    return sequence;
}

// Runs from whatever alpha and scale the parts have now, so unlike BalloonShow it sets no start
// values.
Platform::Sequence TutorialOverlay::BalloonHide() {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    MessagePanel* panel = messageLayer ? messageLayer->messagePanel.Get() : nullptr;
    // An empty sequence is returned without a panel, which lets HideAnim insert it unchecked.
    if (!panel) return sequence;
    if (CanvasGroup* avatar = panel->avatarGroup.Get()) sequence.Insert(0, Fade(avatar, 0, balloonSeconds));
    for (MessageBalloon* balloon : {panel->leftBalloon.Get(), panel->rightBalloon.Get()}) {
        if (!balloon) continue;
        if (CanvasGroup* group = balloon->selfGroup.Get()) sequence.Insert(0, Fade(group, 0, balloonSeconds));
        if (Platform::RectTransform* rect = balloon->selfRect.Get()) sequence.Insert(0, Scale(rect, 0, balloonSeconds));
    }
    return sequence;
}

Platform::Sequence TutorialOverlay::ShowAnim(bool withBalloon) {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    if (CanvasGroup* group = selfGroup.Get()) {
        group->alpha = 0;
        sequence.Insert(0, Fade(group, 1, fadeSeconds));
    }
    // The balloon's part is inserted at balloonAt, counted from the start of the fade, so the two
    // can overlap.
    if (withBalloon) sequence.Insert(balloonAt, BalloonShow());
    return sequence;
}

Platform::Sequence TutorialOverlay::HideAnim() {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    // Balloon and overlay begin to fade together at time 0, and the longer of the two sets the
    // length.
    sequence.Insert(0, BalloonHide());
    if (CanvasGroup* group = selfGroup.Get()) sequence.Insert(0, Fade(group, 0, fadeSeconds));
    Platform::Ref<Platform::GameObject> object(&gameObject());
    // Appended after both fades, so the object is switched off only when it can no longer be seen;
    // after that the listeners of IsShowing are told.
    sequence.AppendCallback([object] {
        if (Platform::GameObject* o = object.Get()) o->SetActive(false);
        IsShowing().SetValueAndForceNotify(false);
    });
    return sequence;
}

}  // namespace View::Components::TutorialKit
