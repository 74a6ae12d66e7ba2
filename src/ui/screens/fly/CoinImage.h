#pragma once
// The coin picture of a region: the eight hotels belong to two regions, each with its
// own coin (coin1, coin2). Coin pictures, the coins pane and coin indicators show the
// current hotel's.

#include "common/PlayerItemId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class RectTransform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Model::GameData {
struct HotelInfo;
}

namespace View::Components {

class CoinImage : public Platform::Component {
public:
    static constexpr const char* templatePath = "Components/CoinImage";

    Platform::Ref<Platform::RectTransform> coin1, coin2;

    // Shows coin1 for region 1, coin2 for region 2; another region hides both and throws
    // ArgumentOutOfRangeError ("Unknown coin in CoinImage").
    void SetImage(int regionId);
    void SetImage(const Model::GameData::HotelInfo& hotel);
    // The current hotel's region.
    void SetImage(Core::App& app);
    // Throws ArgumentOutOfRangeError ("Invalid itemId: ...") for an item that is no coin.
    void SetImage(Model::Players::PlayerItemId itemId);

    // The picture shown; fly animations take it as their target.
    Platform::RectTransform* activeCoin() const;

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Ref<Platform::RectTransform> active;
};

}  // namespace View::Components
