/*
 * Fills the popup that announces the next hotel or region and hands the claim on to whoever
 * listens. Init stores the rewards, picks the text keys, hooks the go button and gives each reward
 * to the slot of the same index, which chooses between its three pictures. The button leads to
 * OnGo, which raises onClaim and then starts the close.
 */
#include "ui/screens/hotels/NextHotelScreen.h"

#include <string>
#include <utility>

#include "data/tables/TextureIdFn.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/screens/fly/CoinImage.h"

namespace View::Screen::NextHotel {
namespace {

using Model::Players::PlayerItemId;

// An empty Ref gives null here, so a template lacking one of the pictures is simply skipped.
template <class T>
void SetActive(T* part, bool active) {
    if (part) part->gameObject().SetActive(active);
}

}  // namespace

// Every call first resets the three pictures to the plain icon, so a slot filled again keeps
// nothing from its former reward. A gem reward of 5 ends with "5" and the gems picture alone.
void NextHotelReward::Init(Core::App&, const Model::Rewards::Reward& reward) {
    SetActive(icon.Get(), true);
    SetActive(coinsIcon.Get(), false);
    SetActive(gemsIcon.Get(), false);
    if (auto* value = valueTxt.Get()) value->SetText(std::to_string(reward.count));
    if (reward.itemId == PlayerItemId::coin1 || reward.itemId == PlayerItemId::coin2) {
        SetActive(icon.Get(), false);
        SetActive(coinsIcon.Get(), true);
        if (auto* coin = coinsIcon.Get()) coin->SetImage(reward.itemId);
    } else if (reward.itemId == PlayerItemId::gem) {
        SetActive(icon.Get(), false);
        // The gems picture needs no sprite set, unlike the other two branches, which depend on the
        // item id.
        SetActive(gemsIcon.Get(), true);
    } else if (auto* picture = icon.Get()) {
        // The path lookup runs only when the slot has an icon part.
        picture->sprite = TextureIdFn::SpriteKeyOf(TextureIdFn::GetItemIdTexturePath(reward.itemId));
    }
}

void NextHotelReward::Register(Platform::ComponentRegistry& registry) {
    registry.Add<NextHotelReward>("NextHotelReward")
        .Field("icon", &NextHotelReward::icon)
        .Field("coinsIcon", &NextHotelReward::coinsIcon)
        .Field("gemsIcon", &NextHotelReward::gemsIcon)
        .Field("valueTxt", &NextHotelReward::valueTxt);
}

NextHotelScreen& NextHotelScreen::Init(Core::App& owner, std::vector<Model::Rewards::Reward> rewards,
                                       int32_t curHotelId, bool isNextRegion) {
    // The parameter is moved from here, so the code below must read shownRewards.
    shownRewards = std::move(rewards);
    app = &owner;
    // By key, so the texts follow a change of language while the screen is open.
    if (auto* title = titleTxt.Get())
        title->key = isNextRegion ? Core::Nls::TextId::NextRegionScreen_title.key
                                  : Core::Nls::TextId::NextHotelScreen_title.key;
    if (auto* button = goBtn.Get()) {
        if (auto* label = button->buttonText.Get()) label->key = Core::Nls::TextId::NextHotelScreen_goBtnText.key;
        subscriptions += button->onClick.Subscribe([this] { OnGo(); });
    }
    if (auto* description = descriptionTxt.Get())
        description->key = TextIdFn::GetNextHotelDescription(curHotelId).key;
    // With four slots and two rewards, slots 0 and 1 are filled and 2 and 3 hidden. A null slot
    // still uses up its index, so its reward is not shown.
    for (std::size_t i = 0; i < nextHotelRewards.size(); ++i) {
        NextHotelReward* slot = nextHotelRewards[i].Get();
        if (!slot) continue;
        const bool used = i < shownRewards.size();
        slot->gameObject().SetActive(used);
        if (used) slot->Init(owner, shownRewards[i]);
    }
    Initialized();
    return *this;
}

void NextHotelScreen::OnGo() {
    // The first press makes the popup non-interactive; a second one in the same frame
    // must not claim again.
    if (claimed || IsFinishingOrFinished()) return;
    // Set before onClaim is raised, so a listener that leads back here returns at the check above.
    claimed = true;
    SetInteractable(false);
    onClaim.Invoke();
    HideAndClose();
}

// Registers the slot type too, so one call covers both.
void NextHotelScreen::Register(Platform::ComponentRegistry& registry) {
    NextHotelReward::Register(registry);
    registry.Add<NextHotelScreen>("NextHotelScreen")
        .Extends<Core::UI::Pref::AnimatedPopup>()
        .Field("titleTxt", &NextHotelScreen::titleTxt)
        .Field("descriptionTxt", &NextHotelScreen::descriptionTxt)
        .Field("goBtn", &NextHotelScreen::goBtn)
        .Field("nextHotelRewards", &NextHotelScreen::nextHotelRewards);
}

}  // namespace View::Screen::NextHotel
