/*
 * Creates the wrapper object around a tooltip and closes that tooltip on a click or on the event
 * that closes all tooltips. Wrap loads the tooltip's template, instantiates wrapper and tooltip,
 * links them to each other and moves the tooltip to its anchor. It does not initialize or show the
 * tooltip; that is left to the caller.
 */
#include "ui/framework/tooltips/TooltipWrapper.h"

#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/WidgetComponents.h"
#include "ui/framework/tooltips/TooltipBehaviour.h"
#include "ui/framework/tooltips/WrappedTooltip.h"

namespace Core::UI::Pref {

namespace Events = Model::GameEvents::Events;

void TooltipWrapper::Awake() {
    Platform::Ref<TooltipWrapper> self(this);
    // Shared by both triggers. It looks up the child when it runs, so it finds the tooltip that
    // Wrap sets after creating the wrapper, and it does nothing if wrapper or child is gone. A
    // tooltip that is already closing ignores the call.
    auto closeChild = [self] {
        if (!self) return;
        if (auto* tooltip = self->child.Get()) tooltip->HideAndClose();
    };
    if (auto* behaviour = GetComponent<TooltipBehaviour>())
        Platform::ObjectSubscriptions::Bind(gameObject(), behaviour->onClick.Subscribe(closeChild));
    Model::GameEvents::GameEventHandler::AddTo<Events::CloseAllTooltipsEvent>(
        gameObject(), [closeChild](const Events::CloseAllTooltipsEvent&) { closeChild(); });
}

WrappedTooltip& TooltipWrapper::Wrap(std::string_view path, const Platform::Transform& anchor) {
    WidgetComponents::EnsureRegistered();
    // Read the tooltip's template first, so that a missing one leaves no wrapper behind.
    auto tooltipTemplate = Platform::UITemplates::Load(path);
    Platform::GameObject& root = Platform::UITemplates::Instantiate(templatePath, nullptr);
    auto* wrapper = root.GetComponent<TooltipWrapper>();
    if (!wrapper) {
        // The new root is destroyed before the throw, so a failed call leaves no wrapper in the
        // scene.
        Platform::GameObject::DestroyImmediate(&root);
        throw std::logic_error(std::string("the template ") + templatePath + " has no TooltipWrapper");
    }
    // Without a container of its own, the wrapper's root holds the tooltip.
    Platform::Transform* container = wrapper->popupContainer ? wrapper->popupContainer.Get() : &root.transform();
    Platform::GameObject& made = Platform::UITemplates::Instantiate(*tooltipTemplate, container);
    auto* tooltip = made.GetComponent<WrappedTooltip>();
    if (!tooltip) {
        // The tooltip was instantiated under the root, so destroying the root removes both.
        Platform::GameObject::DestroyImmediate(&root);
        throw std::logic_error("the template " + std::string(path) + " has no tooltip on its root");
    }
    root.SetName(made.name() + " (Wrapped)");
    wrapper->child = tooltip;
    tooltip->SetWrapper(*wrapper);
    // The canvases are brought up to date before the tooltip takes the anchor's world position.
    Platform::Canvas::ForceUpdateCanvases();
    made.transform().SetPosition(anchor.position());
    return *tooltip;
}

bool TooltipWrapper::StandsAt(const Platform::Component& tooltip, const Platform::Transform& anchor) {
    const Platform::Vector3 d = tooltip.transform().position() - anchor.position();
    // Squares are compared, which spares the root: an offset of (3, 4, 0) gives 25 against the
    // squared tolerance. Depth counts as well, and a distance equal to the tolerance still
    // matches.
    return d.x * d.x + d.y * d.y + d.z * d.z <= sameAnchorDistance * sameAnchorDistance;
}

}  // namespace Core::UI::Pref
