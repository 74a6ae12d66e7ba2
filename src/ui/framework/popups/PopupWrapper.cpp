/*
 * Places a popup in a wrapper with a dimming veil and supplies an animator controller when the
 * popup has none. InstantiateAndWire makes and links the pair, and SetWrapper then prepares the
 * group, the veil and the animator, in that order. The veil's fades are inserted into the show and
 * hide sequences through the two AddTo hooks. Closing destroys the popup and its wrapper.
 */
#include "ui/framework/popups/PopupWrapper.h"

#include "foundation/engine/TweenKeeper.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ObjectClipPlayer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SafeArea.h"
#include "ui/framework/popups/WrapperSupport.h"

namespace Core::UI::Pref {
namespace {

// Null when the veil is missing or has no image; the sequence hooks then leave the veil out.
Platform::Image* VeilImage(const PopupWrapper& wrapper) {
    Platform::Button* veil = wrapper.blackVeil.Get();
    return veil ? veil->GetComponent<Platform::Image>() : nullptr;
}

Platform::Tween VeilFade(Platform::Image& image, Platform::Color to) {
    // Getter and setter each hold a Ref and test it, because the tween may still run when the
    // image is gone.
    Platform::Tween tween = Platform::TweenManager::Main().To<Platform::Color>(
        [ref = Platform::Ref<Platform::Image>(&image)] { return ref ? ref->color : Platform::Color{}; },
        [ref = Platform::Ref<Platform::Image>(&image)](Platform::Color c) {
            if (Platform::Image* i = ref.Get()) i->color = c;
        },
        to, BaseAnimatedPopup::scaleTweenDuration);
    return tween;
}

}  // namespace

void WrappedPopup::Register(Platform::ComponentRegistry& registry) {
    registry.AddAbstract<WrappedPopup>("WrappedPopup").Extends<BaseAnimatedPopup>();
}

void WrappedPopup::SetWrapper(PopupWrapper& w) {
    // Must come before InitBlackVeil, which finds the veil through it.
    wrapper = &w;
    canvasGroup = w.selfGroup;
    InitBlackVeil();
    // Has to run before animator is read, as it may be what fills it in.
    InstallDefaultAnimator();
    Platform::Animator* a = animator.Get();
    // A popup with its own controller keeps it, and an empty path loads nothing. The clip player
    // is considered only along with the default controller, and is not added twice.
    if (a && !a->controller() && !w.defaultAnimatorController.empty()) {
        a->SetController(Platform::AnimatorController::Load(w.defaultAnimatorController));
        // The default controller's clips move the popup's own objects.
        if (!a->GetComponent<Platform::ObjectClipPlayer>() && !w.defaultAnimatorClips.empty())
            a->gameObject().AddComponent<Platform::ObjectClipPlayer>(Platform::ObjectClips::Load(w.defaultAnimatorClips));
    }
}

void WrappedPopup::InitBlackVeil() {
    // Zero width and height leave the veil no area, while its object stays active;
    // AddToShowSequence only has to restore the scale.
    if (PopupWrapper* w = wrapper.Get())
        if (Platform::Button* veil = w->blackVeil.Get()) veil->transform().SetLocalScale({0, 0, 1});
}

void WrappedPopup::AddToShowSequence(Platform::Sequence& sequence) {
    PopupWrapper* w = wrapper.Get();
    Platform::Image* image = w ? VeilImage(*w) : nullptr;
    if (!image) return;
    // Made transparent before it is scaled up, so the old colour never covers the screen. The fade
    // starts with the sequence and reaches alpha 0.5 after 0.25 s.
    image->color = {0, 0, 0, 0};
    w->blackVeil->transform().SetLocalScale({1, 1, 1});
    sequence.Insert(0, VeilFade(*image, blackVeilTargetColor));
}

void WrappedPopup::AddToHideSequence(Platform::Sequence& sequence) {
    PopupWrapper* w = wrapper.Get();
    Platform::Image* image = w ? VeilImage(*w) : nullptr;
    if (!image) return;
    // No starting colour is set, so a hide that interrupts the show at alpha 0.2 fades from there
    // without a jump to 0.5.
    sequence.Insert(0, VeilFade(*image, {0, 0, 0, 0}));
}

void WrappedPopup::CloseRaw() {
    // Keeps its own reference to the wrapper, since the member belongs to the object about to be
    // destroyed.
    Platform::Ref<PopupWrapper> w = wrapper;
    BaseAnimatedPopup::CloseRaw();
    if (PopupWrapper* held = w.Get()) Platform::GameObject::Destroy(&held->gameObject());
}

Platform::Canvas* PopupWrapper::canvas() const { return GetComponent<Platform::Canvas>(); }

WrappedPopup& PopupWrapper::InstantiateAndWire(const Platform::SceneFile& popupTemplate) {
    auto [wrapper, popup] = Wrap<PopupWrapper, WrappedPopup>(popupTemplate);
    // Both directions are linked before the popup is returned, still waiting for its Initialized
    // call.
    wrapper->popup = popup;
    popup->SetWrapper(*wrapper);
    return *popup;
}

void PopupWrapper::Register(Platform::ComponentRegistry& registry) {
    registry.Add<PopupWrapper>("PopupWrapper")
        .Field("blackVeil", &PopupWrapper::blackVeil)
        .Field("transparentVeil", &PopupWrapper::transparentVeil)
        .Field("popupContainer", &PopupWrapper::popupContainer)
        .Field("selfGroup", &PopupWrapper::selfGroup)
        .Field("safeArea", &PopupWrapper::safeArea)
        .Field("defaultAnimatorController", &PopupWrapper::defaultAnimatorController)
        .Field("defaultAnimatorClips", &PopupWrapper::defaultAnimatorClips);
}

}  // namespace Core::UI::Pref
