#pragma once
// The wrapper of small floating elements ("Components/SimpleWrapper"): a canvas and a
// canvas group around the container; the element shows and hides with the default
// animations or its own.

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/templates/Templates.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class Transform;
}  // namespace Platform

namespace Core::UI::Pref {

class SimpleWrapper;

class WrappedSimple : public BasePopup {
public:
    Platform::Ref<SimpleWrapper> wrapper;

    void SetWrapper(SimpleWrapper& wrapper);
    void CloseRaw() override;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    virtual void CommonInitialState() {}
};

class SimpleWrapper : public Platform::Component {
public:
    static constexpr UseTemplate useTemplate{"Components/SimpleWrapper"};

    Platform::Ref<Platform::Transform> popupContainer;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<WrappedSimple> child;

    Platform::Canvas* canvas() const;

    template <class T>
    static T& Create() { return Create<T>(Templates::GetPath<T>()); }
    template <class T>
    static T& Create(std::string_view path) {
        return Templates::Create<T>(path, [](const Platform::SceneFile& file) -> Platform::GameObject& {
            return InstantiateAndWire(file).gameObject();
        });
    }
    static WrappedSimple& InstantiateAndWire(const Platform::SceneFile& elementTemplate);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Core::UI::Pref
