#pragma once
// The screen-wide holder of a flexible tooltip ("Components/FlexibleTooltipWrapper"):
// its canvas is the screen the tooltip is placed on, and a TooltipBehaviour on its
// object closes the tooltip on a tap anywhere and passes the tap on. A second tap on
// the same source closes its tooltip and opens none.

#include <functional>
#include <string>

#include "foundation/core/log/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "ui/framework/templates/Templates.h"
#include "ui/framework/tooltips/FlexibleTooltipData.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
struct SceneFile;
}  // namespace Platform

namespace Core::UI::Pref::Tooltips {

class WrappedFlexibleTooltip;

class FlexibleTooltipWrapper : public Platform::Component {
public:
    static constexpr UseTemplate useTemplate{"Components/FlexibleTooltipWrapper"};

    Platform::Ref<Platform::Transform> popupContainer;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<WrappedFlexibleTooltip> tooltip;
    Platform::Ref<Platform::RectTransform> sourceRectTransform;
    FlexibleTooltipData data;

    // A new wrapper named "TOOLTIP (Wrapped)" holding a copy of T's template, bound to
    // the source, its root of zero size and its arrow shown after `data`. Throws,
    // leaving no wrapper behind, when the template is missing or its root is no T.
    template <class T>
    static T& Create(Platform::RectTransform& source, const FlexibleTooltipData& data) {
        return Templates::Create<T>([&source, &data](const Platform::SceneFile& file) -> Platform::GameObject& {
            return Wire(file, source, data, Core::Utils::ShortTypeName<T>(),
                        [](const WrappedFlexibleTooltip& made) { return dynamic_cast<const T*>(&made) != nullptr; });
        });
    }
    // Copies the tooltip's template into a new wrapper and binds them to the source;
    // the tooltip is in `created`. Throws when its root carries no flexible tooltip.
    static WrappedFlexibleTooltip& InstantiateAndWire(const Platform::SceneFile& tooltipTemplate,
                                                      Platform::RectTransform& source, const FlexibleTooltipData& data);

    // Closes every shown tooltip of type T; makes a new one unless one of them belonged
    // to this source.
    template <class T>
    static T* CreateIfNotShownAndCloseOthers(Platform::RectTransform& source, const FlexibleTooltipData& data) {
        bool sameSource = false;
        for (T* shown : Platform::SceneManager::FindObjectsOfType<T>()) {
            sameSource = sameSource || BelongsTo(*shown, source);
            shown->HideAndClose();
        }
        if (sameSource) return nullptr;
        return &Create<T>(source, data);
    }

    template <class T>
    static void CloseAll() {
        for (T* shown : Platform::SceneManager::FindObjectsOfType<T>()) shown->HideAndClose();
    }

protected:
    void Awake() override;

private:
    using KindCheck = bool (*)(const WrappedFlexibleTooltip&);
    // InstantiateAndWire; unless the tooltip is of the kind, its wrapper goes again and
    // the error names the kind. Returns the tooltip's object.
    static Platform::GameObject& Wire(const Platform::SceneFile& file, Platform::RectTransform& source,
                                      const FlexibleTooltipData& data, const std::string& kind, KindCheck isKind);
    static bool BelongsTo(const WrappedFlexibleTooltip& tooltip, const Platform::RectTransform& source);
};

}  // namespace Core::UI::Pref::Tooltips
