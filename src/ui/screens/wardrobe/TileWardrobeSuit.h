#pragma once
// One suit in the wardrobe's suit tab: its preview, "Put on" while the character does
// not wear it, the worn mark (a tap takes the suit off, back to the default suit)
// while it does, and a "new" mark for a suit not yet looked at. Dressing changes the
// character's live look at once; saving it is the tab's (onSkinChanged).

#include <cstdint>

#include "common/HighlightElemId.h"
#include "common/TutorialIds.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Image;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace World::Hotel::Skins {
struct SkinChar;
struct SkinSuit;
}  // namespace World::Hotel::Skins

namespace View::Screen::Wardrobe {

class TileWardrobeSuit : public Platform::Component {
public:
    static constexpr const char* templatePath = "Screen/Wardrobe/TileWardrobeSuit";
    // The tutorial's highlight of the first suit's put-on button.
    static constexpr auto firstSuitHighlightId = View::Components::HighlightElemId::wardrobeFirstSuitBtn;
    static constexpr auto dressFirstSuitAction = Core::AppModule::Tutorial::TutorialActionId::dressFirstSuit;

    Platform::Ref<Core::Components::Basic::BtnText> selectBtn;
    Platform::Ref<Core::Components::Basic::Btn> selectedBtn;
    Platform::Ref<Platform::Image> skinPreview;
    Platform::Ref<Platform::GameObject> newPane;
    Platform::Signal<> onSkinChanged;

    void InitSuit(Core::App& app, const World::Hotel::Skins::SkinChar& skinChar,
                  const World::Hotel::Skins::SkinSuit& suit, bool isNewSuit);
    void UpdateState();
    // Put on: everything off, every piece of the suit on.
    void OnSelect();
    // Take off: back to the default suit; nothing for the default suit itself.
    void OnSelected();

    const World::Hotel::Skins::SkinSuit* suit() const { return shown; }
    bool isWorn() const { return worn; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void LoadPreview();
    void Dress(const World::Hotel::Skins::SkinSuit& suit);

    Core::App* app = nullptr;
    const World::Hotel::Skins::SkinChar* skinChar = nullptr;
    const World::Hotel::Skins::SkinSuit* shown = nullptr;
    bool worn = false;
};

}  // namespace View::Screen::Wardrobe
