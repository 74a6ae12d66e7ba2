/*
 * Turns a hotel's items into a flat list of item and tier combinations and lets the user walk it,
 * with the slider holding the position. The buttons select nothing themselves: they move the
 * slider, whose change signal reaches OnScroll, which turns the value into an index and calls
 * Select. Select then pushes the combination into the running level, the upgrades first and the
 * sprites that show them afterwards. Init has to run before the rest, as it finds the game and
 * builds the list.
 */
#include "ui/screens/adm/AdmItemTestPane.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/App.h"
#include "common/Main.h"
#include "common/UpgradeLists.h"
#include "data/tables/UpgradeList.h"
#include "data/tables/Upgrades.h"
#include "level/planning/model/ItemLists.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/planning/upgrades/ItemToUpgrade.h"
#include "level/planning/upgrades/ItemUpgradePolicy.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/start/Level.h"
#include "level/runtime/stations/EntityCtl.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "scene/hotels/HotelObj.h"
#include "scene/views/HotelItemSprites.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/templates/Templates.h"

namespace View::Adm {

using Model::Director::ItemId;
using Model::Director::Upgrades::UpgradeId;

void AdmItemTestPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AdmItemTestPane>("AdmItemTestPane")
        .Field("btnLeft", &AdmItemTestPane::btnLeft)
        .Field("btnRight", &AdmItemTestPane::btnRight)
        .Field("scrollbar", &AdmItemTestPane::scrollbar)
        .Field("itemTxt", &AdmItemTestPane::itemTxt);
}

// The level is checked before anything is instantiated, so a call without one leaves no pane
// behind. Init follows at once because the template alone brings neither the game nor the list.
AdmItemTestPane& AdmItemTestPane::CreateForLevel(Core::App& app) {
    Core::Main* main = app.main();
    Model::Game::Game* level = main ? main->game() : nullptr;
    if (!level) throw Core::Utils::InvalidOperationError("The item test pane needs a running level");
    auto& pane = Core::UI::Templates::Create<AdmItemTestPane>([level](const Platform::SceneFile& file) -> Platform::GameObject& {
        return Platform::UITemplates::Instantiate(file, &level->transform());
    });
    pane.Init(app);
    return pane;
}

// An item with first tiers 1 to 2 and second tiers 1 to 3 gives six entries: 1/1, 1/2, 1/3, 2/1,
// 2/2, 2/3. An empty tier range in either upgrade drops the item altogether, so the result may be
// empty.
std::vector<AdmItemTestPane::ItemUpgrade> AdmItemTestPane::ItemUpgrades(const Model::Game::Game& game) {
    using namespace Model::Director::Upgrades;
    std::vector<ItemUpgrade> entries;
    const auto& hotel = *game.hotel;
    const auto entityInfo = hotel.GetEntityInfo();
    // Tiers from the first above the table's tier 0 to the last (or the policy's cap).
    const auto tiers = [](const Model::GameData::UpgradeList& list, std::optional<int32_t> cap) {
        std::vector<int32_t> result;
        // With minTier 0, maxTier 3 and a cap of 2 the loop gives 1 and 2; without the cap it
        // gives 1, 2 and 3. A cap above maxTier changes nothing.
        const int32_t last = cap ? std::min(*cap, list.maxTier) : list.maxTier;
        for (int32_t tier = std::max(1, list.minTier); tier <= last; ++tier) result.push_back(tier);
        return result;
    };
    for (const ItemId itemId : Model::Director::ItemLists::HotelItemIds(hotel.id())) {
        if (itemId == ItemId::riSouvenirs) continue;
        const auto policy = ItemToUpgrade::GetOrFail(itemId, entityInfo);
        // Null for a policy without a cap, which then uses the full tier range. The cap limits the
        // first upgrade alone; the second runs to its own maxTier.
        const auto* capped = dynamic_cast<const ItemUpgradeCapped*>(policy.get());
        const auto& list1 = Model::GameData::Upgrades::Get(policy->upgradeId());
        for (const int32_t tier1 : tiers(list1, capped ? std::optional(capped->cap()) : std::nullopt)) {
            if (const auto second = policy->upgradeId2()) {
                const auto& list2 = Model::GameData::Upgrades::Get(*second);
                for (const int32_t tier2 : tiers(list2, std::nullopt))
                    entries.push_back({itemId, list1.Get(tier1), list2.Get(tier2)});
            } else {
                entries.push_back({itemId, list1.Get(tier1), std::nullopt});
            }
        }
    }
    return entries;
}

std::string AdmItemTestPane::ItemText(const ItemUpgrade& entry) {
    const auto name = Model::Director::itemIdNames.NameOf(entry.itemId);
    if (entry.upgrade2) return fmt::format("{0}: {1} / {2}", name, entry.upgrade1.tier, entry.upgrade2->tier);
    return fmt::format("{0}: {1}", name, entry.upgrade1.tier);
}

// The slider is set to 0 silently and subscribed after that, so the setup itself selects nothing;
// Select(0) at the end does, once the list and the signals are ready. Widgets absent from the
// template are skipped. With an empty list selectedIdx_ stays -1.
void AdmItemTestPane::Init(Core::App& app_) {
    app = &app_;
    Core::Main* main = app->main();
    game = main ? main->game() : nullptr;
    if (!game || !game->hotel) throw Core::Utils::InvalidOperationError("The item test pane needs a running level");
    itemUpgrades_ = ItemUpgrades(*game);
    const int n = static_cast<int>(itemUpgrades_.size());
    if (Platform::Slider* bar = scrollbar.Get()) {
        // n steps: the handle takes 1/n of the track.
        if (auto* handle = bar->handleRect.Get(); handle && n > 0) {
            // A track 300 wide with 6 combinations gets a handle width of 50; the handle's height
            // is kept.
            auto* trackRect = bar->gameObject().GetComponent<Platform::RectTransform>();
            const float track = trackRect ? trackRect->rect().width : 0;
            handle->SetSizeDelta({track / static_cast<float>(n), handle->sizeDelta().y});
        }
        bar->SetValueWithoutNotify(0);
        scrolls = bar->onValueChanged.Subscribe([this](float value) { OnScroll(value); });
    }
    if (auto* left = btnLeft.Get()) leftClicks = left->onClick.Subscribe([this] { Step(-1); });
    if (auto* right = btnRight.Get()) rightClicks = right->onClick.Subscribe([this] { Step(1); });
    if (n > 0) Select(0);
}

void AdmItemTestPane::Step(int direction) {
    Platform::Slider* bar = scrollbar.Get();
    const int n = static_cast<int>(itemUpgrades_.size());
    // One combination has no neighbour to step to.
    if (!bar || n < 2) return;
    // With 5 combinations a step is 1/4, so the right button takes 0.25 to 0.5, which OnScroll
    // reads as index 2. The clamp stops at both ends instead of wrapping round, and n is at least
    // 2 here, so the divisor can't be zero.
    bar->SetValue(std::clamp(bar->value() + static_cast<float>(direction) / static_cast<float>(n - 1), 0.0f, 1.0f));
}

void AdmItemTestPane::OnScroll(float value) {
    // With 5 combinations 0.3 gives 1.2 and so index 1, while 0.375 gives 1.5 and 0.625 gives 2.5,
    // both index 2.
    const int n = static_cast<int>(itemUpgrades_.size());
    if (n == 0) return;
    // To the nearest step, a half to the even one.
    const int index = std::clamp(static_cast<int>(std::nearbyint(value * static_cast<float>(n - 1))), 0, n - 1);
    // Dragging passes through many values that round to the same step; this keeps them from
    // repeating the whole of Select.
    if (index != selectedIdx_) Select(index);
}

// The index must lie inside the list: OnScroll clamps it, and Init checks that the list isn't
// empty.
void AdmItemTestPane::Select(int index) {
    selectedIdx_ = index;
    const ItemUpgrade& entry = itemUpgrades_[static_cast<size_t>(index)];
    const auto& hotel = *game->hotel;
    std::vector<Model::GameData::Upgrade> rows;
    // Builds a complete replacement set, not a patch: the entry's own upgrades take the chosen
    // tiers, the hotel's others keep their active row, and those neither chosen nor active are
    // left out.
    for (const UpgradeId id : Model::Director::Upgrades::UpgradeLists::HotelUpgradeIds(hotel.id())) {
        if (id == entry.upgrade1.id) rows.push_back(entry.upgrade1);
        else if (entry.upgrade2 && id == entry.upgrade2->id) rows.push_back(*entry.upgrade2);
        else if (game->activeUpgrades.Has(id)) rows.push_back(game->activeUpgrades.Get(id));
    }
    game->level.AdmReplaceActiveUpgrades(Model::Director::Upgrades::ActiveUpgrades(rows));
    if (Platform::Text* text = itemTxt.Get()) text->SetText(ItemText(entry));
    if (game->zev) {
        game->zev->SetLeftHandItem(entry.itemId);
        game->zev->SetRightHandItem(entry.itemId);
    }
    if (auto* player = game->scenario.player.Get())
        for (const auto& guest : player->Guests())
            if (auto* ctl = dynamic_cast<Model::Game::Guest::GuestCtl*>(guest.get())) ctl->AdmMaybeSetZevOrderItemId(entry.itemId);
    const std::optional<int> tier2 = entry.upgrade2 ? std::optional<int>(entry.upgrade2->tier) : std::nullopt;
    for (const auto& table : hotel.GetTableUpgradeItems()) {
        if (auto* sprites = table.Get()) {
            sprites->gameObject().SetActive(true);
            sprites->SelectItem(entry.itemId, entry.upgrade1.tier, tier2);
        }
    }
    // Comes last, so that the entities reset their sprites with the replaced upgrades already in
    // the level.
    for (const auto& [id, entity] : game->entities) game->GetEntity(id).AdmResetItemSprites();
}

}  // namespace View::Adm
