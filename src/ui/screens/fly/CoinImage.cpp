/*
 * Switches between two coin pictures and remembers which one is on. The overloads taking a hotel,
 * the app or an item id all reduce their argument to a region number and end in the int overload,
 * the one place that changes the pictures and the remembered coin. Callers must set an image
 * before asking for activeCoin.
 */
#include "ui/screens/fly/CoinImage.h"

#include <fmt/format.h>

#include "common/App.h"
#include "data/tables/HotelInfo.h"
#include "foundation/core/log/Errors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace View::Components {
namespace {

void Show(const Platform::Ref<Platform::RectTransform>& picture, bool shown) {
    // A picture that isn't assigned is skipped.
    if (auto* rect = picture.Get()) rect->gameObject().SetActive(shown);
}

}  // namespace

Platform::RectTransform* CoinImage::activeCoin() const { return active.Get(); }

void CoinImage::SetImage(int regionId) {
    // Both pictures are switched on each call, so going from region 1 to 2 also turns coin1 off.
    Show(coin1, regionId == 1);
    Show(coin2, regionId == 2);
    active = regionId == 1 ? coin1 : coin2;
    if (regionId != 1 && regionId != 2)
        throw Core::Utils::ArgumentOutOfRangeError(
            fmt::format("Unknown coin in CoinImage (parameter: regionId, value: {})", regionId));
}

void CoinImage::SetImage(const Model::GameData::HotelInfo& hotel) { SetImage(hotel.regionId); }

void CoinImage::SetImage(Core::App& app) { SetImage(app.shortcuts->currentRegionId()); }

void CoinImage::SetImage(Model::Players::PlayerItemId itemId) {
    using Model::Players::PlayerItemId;
    if (itemId == PlayerItemId::coin1) return SetImage(1);
    if (itemId == PlayerItemId::coin2) return SetImage(2);
    throw Core::Utils::ArgumentOutOfRangeError(
        fmt::format("Invalid itemId: {} (parameter: itemId)", Model::Players::ToString(itemId)));
}

void CoinImage::Register(Platform::ComponentRegistry& registry) {
    registry.Add<CoinImage>("CoinImage").Field("coin1", &CoinImage::coin1).Field("coin2", &CoinImage::coin2);
}

}  // namespace View::Components
