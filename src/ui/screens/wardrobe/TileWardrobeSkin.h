#pragma once
// One skin piece in the wardrobe (a hat, a shirt) rather than a whole suit: its
// preview, "Put on" while the character does not wear it and the worn mark (a tap
// takes the piece off) while it does. Putting a piece on first takes off every worn
// piece that paints one of its regions. Saving what is worn is the owner's
// (onSkinChanged).

#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "scene/skins/Skins.h"

namespace Platform {
class ComponentRegistry;
class Image;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic

namespace View::Screen::Wardrobe {

class TileWardrobeSkin : public Platform::Component {
public:
    static constexpr const char* templatePath = "Screen/Wardrobe/TileWardrobeSkin";

    Platform::Ref<Core::Components::Basic::BtnText> selectBtn;
    Platform::Ref<Core::Components::Basic::Btn> selectedBtn;
    Platform::Ref<Platform::Image> skinPreview;
    Platform::Signal<> onSkinChanged;

    void Init(Core::App& app, World::Hotel::Skins::SkinPtr skin);
    void UpdateState();
    // Put on: the piece joins what the character wears.
    void OnSelect();
    // Take off: the piece alone leaves.
    void OnSelected();

    const World::Hotel::Skins::SkinPtr& skin() const { return shown; }
    bool isWorn() const { return worn; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    // The preview loads by its asset key; the load is given back with the tile.
    void LoadPreview();
    void Changed();

    Core::App* app = nullptr;
    World::Hotel::Skins::SkinPtr shown;
    bool worn = false;
};

}  // namespace View::Screen::Wardrobe
