/*
 * Fills the warning panel from the slot in play, copying its icon and reward text. It can be
 * filled repeatedly, as the previous icon is removed each time.
 */
#include "ui/popups/daily/DailyBonusStartOverPopup.h"

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "ui/popups/daily/DailySlot.h"

namespace View::Popups::Daily {

void DailyBonusStartOverPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<DailyBonusStartOverPopup>("DailyBonusStartOverPopup")
        .Field("warningTxt", &DailyBonusStartOverPopup::warningTxt)
        .Field("dailyIconContainer", &DailyBonusStartOverPopup::dailyIconContainer)
        .Field("rewardCountTxt", &DailyBonusStartOverPopup::rewardCountTxt);
}

void DailyBonusStartOverPopup::Init(const DailySlot& dailySlot) {
    if (auto* text = warningTxt.Get()) text->key = "DailyBonusPopup.startOverWarningTxt";
    if (auto* container = dailyIconContainer.Get()) {
        // The children are listed before any is detached, because detaching changes the child
        // count and indexes: with two children, removing index 0 moves the other into its place
        // and a single forward loop would miss it.
        std::vector<Platform::GameObject*> old;
        for (int i = 0; i < container->childCount(); ++i) old.push_back(&container->GetChild(i)->gameObject());
        for (auto* child : old) {
            // Detached before being destroyed, so the container holds just the new icon whenever
            // the destruction takes effect.
            child->transform().SetParent(nullptr, false);
            Platform::GameObject::Destroy(child);
        }
        dailySlot.CloneDailyIconTo(*container);
    }
    if (auto* text = rewardCountTxt.Get()) text->SetText(dailySlot.GetRewardText());
}

}  // namespace View::Popups::Daily
