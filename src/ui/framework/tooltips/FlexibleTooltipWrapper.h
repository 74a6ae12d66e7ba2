#pragma once
// The screen-wide holder of a flexible tooltip ("Components/FlexibleTooltipWrapper"):
// its canvas is the screen the tooltip is placed on, and a TooltipBehaviour on its
// object closes the tooltip on a tap anywhere and passes the tap on. A second tap on
// the same source closes its tooltip and opens none.

#include <stdexcept>
#include <string>

#include "foundation/core/log/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "ui/framework/tooltips/FlexibleTooltipData.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace Platform

namespace Core::UI::Pref::Tooltips {

class WrappedFlexibleTooltip;

class FlexibleTooltipWrapper : public Platform::Component {
public:
    static constexpr const char* templatePath = "Components/FlexibleTooltipWrapper";

    Platform::Ref<Platform::Transform> popupContainer;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<WrappedFlexibleTooltip> tooltip;
    Platform::Ref<Platform::RectTransform> sourceRectTransform;
    FlexibleTooltipData data;

    template <class T>
    static T& Create(Platform::RectTransform& source, const FlexibleTooltipData& data) {
        WrappedFlexibleTooltip& made = Wrap(T::templatePath, source, data);
        if (auto* t = dynamic_cast<T*>(&made)) return *t;
        throw std::logic_error(std::string("the template ") + T::templatePath + " holds no " +
                               Core::Utils::ShortTypeName<T>());
    }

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
    static WrappedFlexibleTooltip& Wrap(const char* path, Platform::RectTransform& source, const FlexibleTooltipData& data);
    static bool BelongsTo(const WrappedFlexibleTooltip& tooltip, const Platform::RectTransform& source);
};

}  // namespace Core::UI::Pref::Tooltips
