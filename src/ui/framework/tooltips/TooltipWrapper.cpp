#include "ui/framework/tooltips/TooltipWrapper.h"

#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/WidgetComponents.h"
#include "ui/framework/popups/WrapperSupport.h"
#include "ui/framework/tooltips/TooltipBehaviour.h"
#include "ui/framework/tooltips/WrappedTooltip.h"

namespace Core::UI::Pref {

namespace Events = Model::GameEvents::Events;

void TooltipWrapper::Awake() {
    Platform::Ref<TooltipWrapper> self(this);
    auto closeChild = [self] {
        if (!self) return;
        if (auto* tooltip = self->child.Get()) tooltip->HideAndClose();
    };
    if (auto* behaviour = GetComponent<TooltipBehaviour>())
        Platform::ObjectSubscriptions::Bind(gameObject(), behaviour->onClick.Subscribe(closeChild));
    Model::GameEvents::GameEventHandler::AddTo<Events::CloseAllTooltipsEvent>(
        gameObject(), [closeChild](const Events::CloseAllTooltipsEvent&) { closeChild(); });
}

WrappedTooltip& TooltipWrapper::InstantiateAndWire(const Platform::SceneFile& tooltipTemplate) {
    WidgetComponents::EnsureRegistered();
    auto [wrapper, tooltip] = Wrap<TooltipWrapper, WrappedTooltip>(tooltipTemplate);
    wrapper->child = tooltip;
    tooltip->SetWrapper(*wrapper);
    return *tooltip;
}

Platform::GameObject& TooltipWrapper::Wire(const Platform::SceneFile& file, const std::string& kind, KindCheck isKind) {
    WrappedTooltip& tooltip = InstantiateAndWire(file);
    if (isKind(tooltip)) return tooltip.gameObject();
    if (auto* w = tooltip.wrapper.Get()) Platform::GameObject::Destroy(&w->gameObject());
    throw Core::Utils::GameError("the template " + file.fileName + " holds no " + kind);
}

void TooltipWrapper::MoveTo(WrappedTooltip& tooltip, const Platform::Transform& anchor) {
    Platform::Canvas::ForceUpdateCanvases();
    tooltip.transform().SetPosition(anchor.position());
}

bool TooltipWrapper::StandsAt(const Platform::Component& tooltip, const Platform::Transform& anchor) {
    const Platform::Vector3 d = tooltip.transform().position() - anchor.position();
    return d.x * d.x + d.y * d.y + d.z * d.z <= sameAnchorDistance * sameAnchorDistance;
}

}  // namespace Core::UI::Pref
