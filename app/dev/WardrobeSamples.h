#pragma once
// hotel-dev ui render Screen/Wardrobe/WardrobeScreen and .../WardrobePromoScreen: the
// wardrobe of a player in hotel 2 who owns a few suits (Zev in his Classic suit, a
// new Bellhop suit), selecting Zev (the default), "zidudi" selecting her, or "locked"
// for a hotel-1 player below the suits' level (the avatars show); the promo with
// three packs (the default), "two" or "one", priced by a stand-in store.

#include <string>

namespace Platform {
class GameObject;
}

namespace Dev {

// False when the root is neither screen; 2 for an unknown state, else 0.
bool PreviewWardrobeSample(Platform::GameObject& root, const std::string& state, int& failed);

}  // namespace Dev
