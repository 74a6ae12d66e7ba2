#pragma once
// The screen-wide holder of an anchored tooltip ("Components/TooltipWrapper"): its own
// canvas at the tooltip order, a container the tooltip's template is copied into, and a
// TooltipBehaviour on its object that closes the tooltip on a tap anywhere and passes
// the tap on. CloseAllTooltipsEvent closes its tooltip too.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/log/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/framework/templates/Templates.h"

namespace Platform {
class CanvasGroup;
struct SceneFile;
}  // namespace Platform

namespace Core::UI::Pref {

class WrappedTooltip;

class TooltipWrapper : public Platform::Component {
public:
    static constexpr UseTemplate useTemplate{"Components/TooltipWrapper"};
    // Within this distance of an anchor a tooltip stands at it.
    static constexpr float sameAnchorDistance = 0.001f;

    Platform::Ref<Platform::Transform> popupContainer;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<WrappedTooltip> child;

    // A new wrapper named "TOOLTIP (Wrapped)" holding a copy of the template at `path`
    // (T's own without one), moved to the anchor's world position. Throws, leaving no
    // wrapper behind, when the template is missing or its root is no T.
    template <class T>
    static T& Create(const Platform::Transform& anchor, std::optional<std::string_view> path = std::nullopt) {
        const std::string at = path ? std::string(*path) : Templates::GetPath<T>();
        T& tooltip = Templates::Create<T>(at, [](const Platform::SceneFile& file) -> Platform::GameObject& {
            return Wire(file, Core::Utils::ShortTypeName<T>(),
                        [](const WrappedTooltip& made) { return dynamic_cast<const T*>(&made) != nullptr; });
        });
        MoveTo(tooltip, anchor);
        return tooltip;
    }
    // Copies the tooltip's template into a new wrapper and binds them; the tooltip is in
    // `created`. Throws when the template's root carries no anchored tooltip.
    static WrappedTooltip& InstantiateAndWire(const Platform::SceneFile& tooltipTemplate);

    // None while any tooltip of type T is shown; otherwise a new one, handed to onCreate.
    template <class T>
    static T* CreateIfNotShown(const Platform::Transform& anchor, std::optional<std::string_view> path = std::nullopt,
                               const std::function<void(T&)>& onCreate = {}) {
        if (!Platform::SceneManager::FindObjectsOfType<T>().empty()) return nullptr;
        T& tooltip = Create<T>(anchor, path);
        if (onCreate) onCreate(tooltip);
        return &tooltip;
    }

    // Closes every shown tooltip of type T; when one of them stood at this anchor that
    // is all (a second tap on an anchor closes its tooltip), else a new one is made.
    template <class T>
    static T* CreateIfNotShownAndHideOthers(const Platform::Transform& anchor,
                                            std::optional<std::string_view> path = std::nullopt,
                                            const std::function<void(T&)>& onCreate = {}) {
        bool atAnchor = false;
        for (T* shown : Platform::SceneManager::FindObjectsOfType<T>()) {
            atAnchor = atAnchor || StandsAt(*shown, anchor);
            shown->HideAndClose();
        }
        if (atAnchor) return nullptr;
        T& tooltip = Create<T>(anchor, path);
        if (onCreate) onCreate(tooltip);
        return &tooltip;
    }

protected:
    void Awake() override;

private:
    using KindCheck = bool (*)(const WrappedTooltip&);
    // InstantiateAndWire; unless the tooltip is of the kind, its wrapper goes again and
    // the error names the kind. Returns the tooltip's object.
    static Platform::GameObject& Wire(const Platform::SceneFile& file, const std::string& kind, KindCheck isKind);
    static void MoveTo(WrappedTooltip& tooltip, const Platform::Transform& anchor);
    static bool StandsAt(const Platform::Component& tooltip, const Platform::Transform& anchor);
};

}  // namespace Core::UI::Pref
