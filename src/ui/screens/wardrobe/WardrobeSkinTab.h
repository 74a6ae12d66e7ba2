#pragma once
// The wardrobe's suit tab: one tile for the selected character's default suit, then
// one for every suit of that character the player owns, in the order they were won.
// After any put-on or take-off the character's worn list is saved (one command) and
// every tile shows its state again.

#include <vector>

#include "platform/reactive/Signal.h"
#include "platform/scene/Ref.h"
#include "ui/framework/tabs/TabView.h"

namespace Platform {
class ComponentRegistry;
class RectTransform;
}  // namespace Platform
namespace Core {
class App;
}
namespace World::Hotel::Skins {
struct SkinChar;
struct SkinSuit;
}  // namespace World::Hotel::Skins

namespace View::Screen::Wardrobe {

class TileWardrobeSuit;

class WardrobeSkinTab : public View::Components::Tabs::Tab {
public:
    Platform::Ref<Platform::RectTransform> tileContainer;
    Platform::Signal<> onSkinChanged;

    void Init(Core::App& app) { this->app = &app; }
    void FillSuitTiles(const World::Hotel::Skins::SkinChar& skinChar);
    void OnSkinChanged();

    const World::Hotel::Skins::SkinChar* skinChar() const { return shownChar; }
    const std::vector<TileWardrobeSuit*>& suitTiles() const { return tiles; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void AddTile(const World::Hotel::Skins::SkinSuit& suit, bool isNew);

    Core::App* app = nullptr;
    const World::Hotel::Skins::SkinChar* shownChar = nullptr;
    std::vector<TileWardrobeSuit*> tiles;
};

}  // namespace View::Screen::Wardrobe
