#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/WidgetComponents.h"
#include "ui/framework/popups/WrapperSupport.h"
#include "ui/framework/tooltips/TooltipBehaviour.h"
#include "ui/framework/tooltips/WrappedFlexibleTooltip.h"

namespace Core::UI::Pref::Tooltips {

void FlexibleTooltipWrapper::Awake() {
    Platform::Ref<FlexibleTooltipWrapper> self(this);
    if (auto* behaviour = GetComponent<TooltipBehaviour>())
        Platform::ObjectSubscriptions::Bind(gameObject(), behaviour->onClick.Subscribe([self] {
            if (!self) return;
            if (auto* t = self->tooltip.Get()) t->HideAndClose();
        }));
}

WrappedFlexibleTooltip& FlexibleTooltipWrapper::InstantiateAndWire(const Platform::SceneFile& tooltipTemplate,
                                                                   Platform::RectTransform& source,
                                                                   const FlexibleTooltipData& data) {
    WidgetComponents::EnsureRegistered();
    auto [wrapper, tooltip] = Wrap<FlexibleTooltipWrapper, WrappedFlexibleTooltip>(tooltipTemplate);
    wrapper->tooltip = tooltip;
    wrapper->sourceRectTransform = &source;
    wrapper->data = data;
    tooltip->SetWrapper(*wrapper);
    Platform::Canvas::ForceUpdateCanvases();
    if (auto* r = tooltip->rect.Get()) {
        r->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::horizontal, 0);
        r->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::vertical, 0);
    }
    if (auto* a = tooltip->arrow.Get()) a->gameObject().SetActive(data.showArrow);
    Platform::Canvas::ForceUpdateCanvases();
    return *tooltip;
}

Platform::GameObject& FlexibleTooltipWrapper::Wire(const Platform::SceneFile& file, Platform::RectTransform& source,
                                                   const FlexibleTooltipData& data, const std::string& kind,
                                                   KindCheck isKind) {
    WrappedFlexibleTooltip& tooltip = InstantiateAndWire(file, source, data);
    if (isKind(tooltip)) return tooltip.gameObject();
    if (auto* w = tooltip.wrapper.Get()) Platform::GameObject::Destroy(&w->gameObject());
    throw Core::Utils::GameError("the template " + file.fileName + " holds no " + kind);
}

bool FlexibleTooltipWrapper::BelongsTo(const WrappedFlexibleTooltip& tooltip, const Platform::RectTransform& source) {
    return tooltip.source() == &source;
}

}  // namespace Core::UI::Pref::Tooltips
