/*
 * Fills and updates a single leaderboard row. Create instantiates the template for the marathon's
 * target, Init sets what belongs to the player, and UpdatePlace and UpdateScore can then be called
 * as often as the table changes. Those two remember the last value shown and return early when it
 * is the same, so repeated updates cost little.
 */
#include "ui/popups/marathon/MarathonPlayerRow.h"

#include <stdexcept>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "services/playerinfo/AvatarCache.h"
#include "services/playerinfo/PlayerInfo.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/avatar/AvatarImageView.h"

namespace View::Popups::Marathon {
namespace {

void SetText(Platform::Text* text, std::string value) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::move(value));
}

// Skips objects already in the wanted state, so repeated calls cause no needless switching; a null
// object is ignored.
void SetActive(Platform::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

const char* MarathonPlayerRow::TemplateFor(Model::Happenings::MarathonTarget target) {
    switch (target) {
        case Model::Happenings::MarathonTarget::likes: return "Units/Marathon/Components/MarathonPlayerRowLikes";
        case Model::Happenings::MarathonTarget::smiles: return "Units/Marathon/Components/MarathonPlayerRowSmiles";
    }
    throw std::invalid_argument("Invalid marathon target (marathonTarget)");
}

MarathonPlayerRow& MarathonPlayerRow::Create(Platform::Transform& parent, Model::Happenings::MarathonTarget target) {
    Platform::GameObject& made = Platform::UITemplates::Instantiate(TemplateFor(target), &parent);
    // The template must carry a MarathonPlayerRow on its root object, because the row is returned
    // by reference.
    made.SetActive(true);
    return *made.GetComponent<MarathonPlayerRow>();
}

void MarathonPlayerRow::Init(const std::string& userId, const Core::AppModule::PlayerInfos::PlayerInfo& info,
                             const std::shared_ptr<Core::AppModule::PlayerInfos::AvatarCache>& avatarCache) {
    id = userId;
    gameObject().SetName("PlayerRow:" + info.playerId);
    SetActive(selfPlayerDecor.Get(), info.isMe);
    // Names from other players arrive ready for a rich text: a "<" opens no tag.
    SetText(nickTxt.Get(), info.name);
    SetActive(goldOutline.Get(), info.hasGoldenTicket);
    // The normal outline stays on for everyone; the gold one is added to it, not swapped for it.
    SetActive(normalOutline.Get(), true);
    // The portrait loads in the background and Init does not wait for it. Without an image, a
    // cache or an avatar the template's picture stays.
    if (auto* image = avatarPic.Get(); image && avatarCache && info.avatar)
        avatarCache->LoadAvatarTo(std::make_shared<View::Components::AvatarImageView>(image), info.avatar)
            .Forget(Platform::CancelReport::ignore);
}

void MarathonPlayerRow::UpdatePlace(int32_t place, const Model::Happenings::League* league) {
    // Only a changed place leads to work, so the reward look is chosen again only then. A fresh
    // row starts at 0, which lets place 1 through.
    if (place == shownPlace) return;
    shownPlace = place;
    SetText(placeNumTxt.Get(), std::to_string(place));
    // At most one reward object is on: chest 3 for place 1, chest 2 for place 2, chest 1 for place
    // 3, and the red box from place 4 down. Without a league or a visible reward all four are off.
    const bool visible = league && league->HasVisibleReward(place);
    SetActive(rewardChest3.Get(), visible && place == 1);
    SetActive(rewardChest2.Get(), visible && place == 2);
    SetActive(rewardChest1.Get(), visible && place == 3);
    SetActive(rewardRedBox.Get(), visible && place > 3);
}

void MarathonPlayerRow::UpdateScore(int32_t score) {
    // The remembered score starts at -1, so a first score of 0 is still written.
    if (score == shownScore) return;
    shownScore = score;
    SetText(scoreTxt.Get(), std::to_string(score));
}

void MarathonPlayerRow::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonPlayerRow>("MarathonPlayerRow")
        .Field("selfPlayerDecor", &MarathonPlayerRow::selfPlayerDecor)
        .Field("placeNumTxt", &MarathonPlayerRow::placeNumTxt)
        .Field("avatarPic", &MarathonPlayerRow::avatarPic)
        .Field("avatarLoading", &MarathonPlayerRow::avatarLoading)
        .Field("nickTxt", &MarathonPlayerRow::nickTxt)
        .Field("scoreTxt", &MarathonPlayerRow::scoreTxt)
        .Field("rewardIconBtn", &MarathonPlayerRow::rewardIconBtn)
        .Field("rewardChest1", &MarathonPlayerRow::rewardChest1)
        .Field("rewardChest2", &MarathonPlayerRow::rewardChest2)
        .Field("rewardChest3", &MarathonPlayerRow::rewardChest3)
        .Field("rewardRedBox", &MarathonPlayerRow::rewardRedBox)
        .Field("normalOutline", &MarathonPlayerRow::normalOutline)
        .Field("goldOutline", &MarathonPlayerRow::goldOutline);
}

}  // namespace View::Popups::Marathon
