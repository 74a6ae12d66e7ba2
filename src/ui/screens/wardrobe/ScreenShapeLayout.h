#pragma once
// Lays a screen out for the screen's shape: each element keeps its authored place
// while its own rectangle is wider than tall, and takes the place of its stand-in (an
// empty rect authored where the element goes on a tall phone, its scale too) otherwise. It follows
// the screen when the shape changes.

#include <optional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RectTransform.h"

namespace Platform {
class ComponentRegistry;
}

namespace View::Screen::Wardrobe {

class ScreenShapeLayout : public Platform::Component {
public:
    // Element i goes to tallPlaces[i] on a tall screen.
    std::vector<Platform::Ref<Platform::RectTransform>> elements;
    std::vector<Platform::Ref<Platform::RectTransform>> tallPlaces;

    bool isTall() const;
    // Places the elements for the current shape now.
    void Apply();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Place {
        Platform::Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Platform::Vector3 scale;
    };
    static Place Of(const Platform::RectTransform& rect);
    static void Put(Platform::RectTransform& rect, const Place& place);

    std::vector<Place> widePlaces;
    std::optional<bool> appliedTall;
};

}  // namespace View::Screen::Wardrobe
