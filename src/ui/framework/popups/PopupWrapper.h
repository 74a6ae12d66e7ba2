#pragma once
// The wrapper of ordinary popups ("Components/PopupWrapper"): its own canvas, the
// dimming veil (a button behind the popup, which popups may close on), a safe-area
// frame holding the container the popup is copied into, the canvas group that becomes
// the popup's, and the animator controller (with its clips) for popups whose animator
// has none. Create<T>() is how the game makes a popup: the popup's template copied
// into a fresh wrapper named "POPUP (Wrapped)"; both go when the popup closes.

#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/BaseAnimatedPopup.h"
#include "ui/framework/templates/Templates.h"

namespace Platform {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class SafeArea;
class Transform;
}  // namespace Platform

namespace Core::UI::Pref {

class PopupWrapper;

class WrappedPopup : public BaseAnimatedPopup {
public:
    static constexpr Platform::Color blackVeilTargetColor{0, 0, 0, 0.5f};

    Platform::Ref<PopupWrapper> wrapper;

    void SetWrapper(PopupWrapper& wrapper);
    void CloseRaw() override;
    void AddToShowSequence(Platform::Sequence& sequence) override;
    void AddToHideSequence(Platform::Sequence& sequence) override;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    // The veil neither shows nor catches taps until the show animation.
    virtual void InitBlackVeil();
};

class PopupWrapper : public Platform::Component {
public:
    static constexpr UseTemplate useTemplate{"Components/PopupWrapper"};

    Platform::Ref<Platform::Button> blackVeil;
    Platform::Ref<Platform::Button> transparentVeil;
    Platform::Ref<Platform::Transform> popupContainer;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::SafeArea> safeArea;
    // Resource paths of the controller and of the clips it plays on the popup.
    std::string defaultAnimatorController;
    std::string defaultAnimatorClips;
    Platform::Ref<WrappedPopup> popup;

    Platform::Canvas* canvas() const;

    template <class T>
    static T& Create() { return Create<T>(Templates::GetPath<T>()); }
    template <class T>
    static T& Create(std::string_view path) {
        return Templates::Create<T>(path, [](const Platform::SceneFile& file) -> Platform::GameObject& {
            return InstantiateAndWire(file).gameObject();
        });
    }
    template <class T>
    static Platform::Task<T*> CreateAsync(Platform::Task<Templates::Template> loading) {
        return Templates::CreateAsync<T>(std::move(loading), [](const Platform::SceneFile& file) -> Platform::GameObject& {
            return InstantiateAndWire(file).gameObject();
        });
    }
    // Copies the popup's template into a new wrapper and binds them; the popup is in
    // `created`. Throws when the template's root is not a wrapped popup.
    static WrappedPopup& InstantiateAndWire(const Platform::SceneFile& popupTemplate);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Core::UI::Pref
