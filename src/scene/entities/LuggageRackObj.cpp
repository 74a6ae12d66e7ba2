#include "scene/entities/LuggageRackObj.h"

#include <algorithm>

#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Errors.h"
#include "platform/render/SpriteRenderer.h"

namespace World::Hotel::Entities {

namespace {
// The picture of a bag on the rack.
constexpr const char* bagSprite = "characters/guest/suitcase";
}  // namespace

void LuggageRackObj::ResetState() {
    SetWorking(false);
    for (auto& bag : bags)
        if (Platform::GameObject* object = bag.Get()) Platform::GameObject::Destroy(object);
    bags.clear();
    shownBags.clear();
}

void LuggageRackObj::AddBagAnimated(Model::Director::ItemId itemId) {
    shownBags.push_back(itemId);
    if (bagContainer && !bagPlaces.empty()) {
        auto* bag = Platform::GameObject::Create("GuestBag of " + std::string(Core::Utils::EnumToString(itemId)),
                                                 &*bagContainer);
        auto* picture = bag->AddComponent<Platform::SpriteRenderer>();
        picture->sprite = bagSprite;
        picture->sortingOrder = 1 + int(bags.size());
        bags.emplace_back(bag);
    }
    PlaceBags();
}

void LuggageRackObj::RemoveBagAnimated() {
    if (shownBags.empty()) throw ::Core::Utils::InvalidOperationError("No bag to remove");
    shownBags.erase(shownBags.begin());
    if (!bags.empty()) {
        if (Platform::GameObject* first = bags.front().Get()) Platform::GameObject::Destroy(first);
        bags.erase(bags.begin());
    }
    PlaceBags();
}

void LuggageRackObj::PlaceBags() {
    for (size_t i = 0; i < bags.size(); ++i) {
        Platform::GameObject* bag = bags[i].Get();
        if (!bag) continue;
        const Platform::Vector3 place = bagPlaces[std::min(i, bagPlaces.size() - 1)]->position();
        bag->transform().SetPosition(place);
        if (auto* picture = bag->GetComponent<Platform::SpriteRenderer>()) picture->sortingOrder = 1 + int(i);
    }
    SetWorking(!shownBags.empty());
}

}  // namespace World::Hotel::Entities
