/*
 * Builds a flexible tooltip inside a holder of its own and closes it when the holder is tapped.
 * Wrap makes the holder, puts the tooltip copy into it, links the two, and then prepares size and
 * arrow between two canvas updates. The holder keeps the source and the placement data, and
 * BelongsTo uses that source to recognise a second tap on it.
 */
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/WidgetComponents.h"
#include "ui/framework/tooltips/TooltipBehaviour.h"
#include "ui/framework/tooltips/WrappedFlexibleTooltip.h"

namespace Core::UI::Pref::Tooltips {

void FlexibleTooltipWrapper::Awake() {
    // The handler checks a reference and not a bare pointer, since a tap may arrive when the
    // wrapper or its tooltip is already gone. Without a TooltipBehaviour nothing is bound and no
    // error is raised.
    Platform::Ref<FlexibleTooltipWrapper> self(this);
    if (auto* behaviour = GetComponent<TooltipBehaviour>())
        Platform::ObjectSubscriptions::Bind(gameObject(), behaviour->onClick.Subscribe([self] {
            if (!self) return;
            if (auto* t = self->tooltip.Get()) t->HideAndClose();
        }));
}

WrappedFlexibleTooltip& FlexibleTooltipWrapper::Wrap(const char* path, Platform::RectTransform& source,
                                                     const FlexibleTooltipData& data) {
    WidgetComponents::EnsureRegistered();
    // Loaded before the holder is made, so a path that fails to load leaves no empty holder in the
    // scene.
    auto tooltipTemplate = Platform::UITemplates::Load(path);
    Platform::GameObject& root = Platform::UITemplates::Instantiate(templatePath, nullptr);
    auto* wrapper = root.GetComponent<FlexibleTooltipWrapper>();
    if (!wrapper) {
        // The holder is destroyed before the throw, because the caller gets no reference through
        // which to remove it.
        Platform::GameObject::DestroyImmediate(&root);
        throw std::logic_error(std::string("the template ") + templatePath + " has no FlexibleTooltipWrapper");
    }
    // A template that names no container takes the tooltip directly under its root.
    Platform::Transform* container = wrapper->popupContainer ? wrapper->popupContainer.Get() : &root.transform();
    Platform::GameObject& made = Platform::UITemplates::Instantiate(*tooltipTemplate, container);
    auto* tooltip = made.GetComponent<WrappedFlexibleTooltip>();
    if (!tooltip) {
        Platform::GameObject::DestroyImmediate(&root);
        throw std::logic_error(std::string("the template ") + path + " has no flexible tooltip on its root");
    }
    // The holder is named after its content, so a copy called "Hint" gives "Hint (Wrapped)".
    root.SetName(made.name() + " (Wrapped)");
    // The fields are filled before SetWrapper, so the tooltip can already find its source and data
    // in the wrapper it is handed. The data is copied and the caller's struct may go; the source
    // is only referred to and stays the caller's.
    wrapper->tooltip = tooltip;
    wrapper->sourceRectTransform = &source;
    wrapper->data = data;
    tooltip->SetWrapper(*wrapper);
    Platform::Canvas::ForceUpdateCanvases();
    if (auto* r = tooltip->rect.Get()) {
        // The body starts from zero on both axes, so no size from the template carries over. The
        // second canvas update takes in this and the arrow's visibility before the caller gets the
        // tooltip.
        r->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::horizontal, 0);
        r->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::vertical, 0);
    }
    if (auto* a = tooltip->arrow.Get()) a->gameObject().SetActive(data.showArrow);
    Platform::Canvas::ForceUpdateCanvases();
    return *tooltip;
}

// Compares identity and not position: two rectangles at the same place are different sources. A
// tooltip whose source is null matches none.
bool FlexibleTooltipWrapper::BelongsTo(const WrappedFlexibleTooltip& tooltip, const Platform::RectTransform& source) {
    return tooltip.source() == &source;
}

}  // namespace Core::UI::Pref::Tooltips
