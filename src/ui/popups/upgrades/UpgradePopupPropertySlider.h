#pragma once
// How one property of the selected upgrade changes with its next tier, against the
// range of all its tiers: station and cleaning time, guest patience, slots, the item's
// price, and the check-in and check-out price. Tiled arrows along the bar run
// toward the change; at the last tier a full bar shows. Hidden while the upgrade is locked.

#include <functional>
#include <optional>
#include <string>

#include "data/tables/UpgradeList.h"
#include "data/tables/UpgradeState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core {
class App;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Platform
namespace View::Components {
class CoinImage;
}
namespace View::Popups {
struct UpgradeHotelFacts;
}

namespace View::Components::UpgradePopup {

class UpgradePopupPropertySlider : public Platform::Component {
public:
    using ValueOf = std::function<double(const Model::GameData::Upgrade&)>;
    using TextOf = std::function<std::string(double)>;

    enum class Property { completionTime, productionTime, bonusPatience, slots, cost, checkIn, checkOut };
    enum class Arrows { none, left, right };

    // What a shown slider displays.
    struct Fill {
        bool upgradePane = false;  // else the final pane
        std::string leftValue, rightValue, finalValue;
        bool fullSlider = false;
        float minValue = 0, maxValue = 1, value = 0;
        Arrows arrows = Arrows::none;
        float delta = 0;  // the change as a part of the bar's range
        bool operator==(const Fill&) const = default;
    };

    static constexpr float arrowsAnimSpeed = 1;
    static constexpr float arrowsDefaultWidth = 64;

    Platform::Ref<Platform::Text> titleTxt, leftValueTxt, rightValueTxt, finalValueTxt;
    Platform::Ref<Platform::GameObject> upgradePane, finalPane, fullSlider;
    Platform::Ref<Platform::Slider> slider;
    Platform::Ref<Platform::Image> handleArrowsLeft, handleArrowsRight;
    Platform::Ref<CoinImage> coinImage;

    UpgradePopupPropertySlider& Init(Core::App& app, const View::Popups::UpgradeHotelFacts& hotel,
                                     const Model::GameData::UpgradeList& upgrades, const Model::GameData::UpgradeState& us);
    // Shows or hides the slider for the property and fills it.
    void Set(Property property);

    static bool IsShown(Property property, const View::Popups::UpgradeHotelFacts& hotel,
                        const Model::GameData::UpgradeList& upgrades, const Model::GameData::UpgradeState& us);
    static Fill Compute(const Model::GameData::UpgradeList& upgrades, const Model::GameData::UpgradeState& us,
                        const ValueOf& value, const TextOf& text);
    // The property's title key, number of a tier row and its text.
    static std::string TitleKey(Property property);
    static ValueOf ValueFor(Property property);
    static TextOf TextFor(Property property);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    // The shown arrows run along the bar, a tile a second.
    void Update() override;

private:
    void Apply(const Fill& fill);
    // dir: 1 for the arrows of a growing value, -1 (mirrored) for a shrinking one.
    void SizeArrow(Platform::Image& arrow, float part, float dir) const;

    const View::Popups::UpgradeHotelFacts* hotel = nullptr;
    const Model::GameData::UpgradeList* upgrades = nullptr;
    std::optional<Model::GameData::UpgradeState> us;
};

}  // namespace View::Components::UpgradePopup
