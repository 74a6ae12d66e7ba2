/*
 * Puts a small element inside a wrapper object, links the two, and destroys both on closing.
 */
#include "ui/framework/popups/SimpleWrapper.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/popups/WrapperSupport.h"

namespace Core::UI::Pref {

void WrappedSimple::Register(Platform::ComponentRegistry& registry) {
    registry.AddAbstract<WrappedSimple>("WrappedSimple").Extends<BasePopup>();
}

void WrappedSimple::SetWrapper(SimpleWrapper& w) {
    wrapper = &w;
    // From here on SetInteractable and hit testing act on the wrapper's group. CommonInitialState
    // comes last, so an override finds the wrapper and group in place and its own animations are
    // kept.
    canvasGroup = w.selfGroup;
    CommonInitialState();
}

void WrappedSimple::CloseRaw() {
    // Copied before the base call, which requests the destruction of the object holding the
    // member.
    Platform::Ref<SimpleWrapper> w = wrapper;
    BasePopup::CloseRaw();
    if (SimpleWrapper* held = w.Get()) Platform::GameObject::Destroy(&held->gameObject());
}

Platform::Canvas* SimpleWrapper::canvas() const { return GetComponent<Platform::Canvas>(); }

WrappedSimple& SimpleWrapper::InstantiateAndWire(const Platform::SceneFile& elementTemplate) {
    auto [wrapper, child] = Wrap<SimpleWrapper, WrappedSimple>(elementTemplate);
    wrapper->child = child;
    child->SetWrapper(*wrapper);
    return *child;
}

void SimpleWrapper::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SimpleWrapper>("SimpleWrapper")
        .Field("popupContainer", &SimpleWrapper::popupContainer)
        .Field("selfGroup", &SimpleWrapper::selfGroup);
}

}  // namespace Core::UI::Pref
