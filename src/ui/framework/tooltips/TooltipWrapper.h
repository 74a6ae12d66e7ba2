#pragma once
// The screen-wide holder of an anchored tooltip ("Components/TooltipWrapper"): its own
// canvas at the tooltip order, a container the tooltip's template is copied into, and a
// TooltipBehaviour on its object that closes the tooltip on a tap anywhere and passes
// the tap on. CloseAllTooltipsEvent closes its tooltip too.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/core/log/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Platform {
class CanvasGroup;
}

namespace Core::UI::Pref {

class WrappedTooltip;

class TooltipWrapper : public Platform::Component {
public:
    static constexpr const char* templatePath = "Components/TooltipWrapper";
    // Within this distance of an anchor a tooltip stands at it.
    static constexpr float sameAnchorDistance = 0.001f;

    Platform::Ref<Platform::Transform> popupContainer;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<WrappedTooltip> child;

    // A new wrapper holding a copy of the template at `path` (T's own without one),
    // moved to the anchor's world position. Throws when the template's root is no T.
    template <class T>
    static T& Create(const Platform::Transform& anchor, std::optional<std::string_view> path = std::nullopt) {
        WrappedTooltip& made = Wrap(path ? *path : std::string_view(T::templatePath), anchor);
        if (auto* tooltip = dynamic_cast<T*>(&made)) return *tooltip;
        throw std::logic_error("the template " + std::string(path ? *path : T::templatePath) + " holds no " +
                               Core::Utils::ShortTypeName<T>());
    }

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
    static WrappedTooltip& Wrap(std::string_view path, const Platform::Transform& anchor);
    static bool StandsAt(const Platform::Component& tooltip, const Platform::Transform& anchor);
};

}  // namespace Core::UI::Pref
