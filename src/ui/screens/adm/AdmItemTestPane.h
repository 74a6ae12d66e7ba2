#pragma once
// The developer's item test pane of a running level: steps with its two buttons or its
// scrollbar through every item of the hotel at every tier of its upgrades (and of its
// second upgrade), and shows the selected one in Zev's hands, in the guests' order
// bubbles and on the hotel's tables; the level's upgrades follow the selection.

#include <optional>
#include <string>
#include <vector>

#include "common/ItemId.h"
#include "data/tables/Upgrade.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class ComponentRegistry;
class Slider;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Model::Game {
class Game;
}

namespace View::Adm {

class AdmItemTestPane final : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Adm/AdmItemTestPane"};

    // One item at one tier of its upgrade, and of its second upgrade when it has one.
    struct ItemUpgrade {
        Model::Director::ItemId itemId{};
        Model::GameData::Upgrade upgrade1;
        std::optional<Model::GameData::Upgrade> upgrade2;
    };

    Platform::Ref<Core::Components::Basic::Btn> btnLeft;
    Platform::Ref<Core::Components::Basic::Btn> btnRight;
    Platform::Ref<Platform::Slider> scrollbar;
    Platform::Ref<Platform::Text> itemTxt;

    // The pane made from its template under the running level's object, bound to it.
    static AdmItemTestPane& CreateForLevel(Core::App& app);
    // Binds the pane to the running level (a prepared level of the current hotel) and
    // selects the first combination.
    void Init(Core::App& app);

    // Every (item, tier) of the hotel, in the hotel's item order, then tier, then
    // second tier; the hotel's souvenirs are left out.
    static std::vector<ItemUpgrade> ItemUpgrades(const Model::Game::Game& game);
    // "item: tier / tier2", or "item: tier" without a second upgrade.
    static std::string ItemText(const ItemUpgrade& entry);

    const std::vector<ItemUpgrade>& itemUpgrades() const { return itemUpgrades_; }
    int selectedIdx() const { return selectedIdx_; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void Step(int direction);
    void OnScroll(float value);
    void Select(int index);

    Core::App* app = nullptr;
    Model::Game::Game* game = nullptr;
    std::vector<ItemUpgrade> itemUpgrades_;
    int selectedIdx_ = -1;
    Platform::Subscription leftClicks, rightClicks, scrolls;
};

}  // namespace View::Adm
