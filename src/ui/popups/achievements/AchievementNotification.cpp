/*
 * Fills the banner with an achievement's title and stage icon, then closes it on a timer. Create
 * comes first, then Init, which stores the display time; the timer starts when the banner reports
 * that it is shown.
 */
#include "ui/popups/achievements/AchievementNotification.h"

#include "data/tables/TextureIdFn.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/notices/TimedClose.h"

namespace View::Popups::AchievementBook {

void AchievementNotification::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AchievementNotification>("AchievementNotification")
        .Extends<Core::UI::Pref::WrappedNotification>()
        .Field("headerTxt", &AchievementNotification::headerTxt)
        .Field("nameTxt", &AchievementNotification::nameTxt)
        .Field("iconImg", &AchievementNotification::iconImg)
        .Field("delay", &AchievementNotification::delay);
}

AchievementNotification& AchievementNotification::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::NotificationWrapper::Create<AchievementNotification>();
}

// Replaces the default delay of 0.2 with shownSeconds. The texts and the icon are set before
// Initialized, so the banner is complete when it is declared ready.
void AchievementNotification::Init(Model::AchievementsModel::AchievementId achievementId, int32_t achievementStage,
                                   float shownSeconds) {
    if (auto* t = headerTxt.Get()) t->SetText(Core::Nls::TextId::AchievementPane_completeTxt.GetText());
    if (auto* t = nameTxt.Get()) t->SetText(TextIdFn::AchievementTitle(achievementId).GetText());
    if (auto* image = iconImg.Get())
        image->sprite = TextureIdFn::GetAchievementSpritePathById(achievementId, achievementStage);
    delay = shownSeconds;
    Initialized();
}

// Subscribes before the first show so the signal is not missed. The delay is read when onShown
// fires: with 3 passed to Init, the close comes 3 seconds after that moment, not after creation.
// Both callbacks hold a Ref, since the banner may be gone before either runs.
void AchievementNotification::BeforeFirstShow() {
    WrappedNotification::BeforeFirstShow();
    const Platform::Ref<AchievementNotification> self(this);
    subscriptions += onShown.Subscribe([self] {
        if (AchievementNotification* n = self.Get())
            Notices::CloseAfter(*n, n->delay, [self] {
                if (AchievementNotification* shown = self.Get()) shown->HideAndClose();
            });
    });
}

}  // namespace View::Popups::AchievementBook
