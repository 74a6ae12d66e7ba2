/*
 * Shows a strip with the level's goal and its restrictions, which closes on a tap or after a set
 * time. Init fills the rows from the level meta, InitBindings adds the icon flight to the closing
 * animation, and BeforeFirstShow starts two timers, one for closing and one for onPopupShown. Both
 * ways of closing meet in ClosePopup, so the icons fly in either case.
 */
#include "ui/popups/level/notices/LevelBriefingStripPopup.h"

#include <string>

#include "data/tables/LevelMeta.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/level/notices/NoticeFlights.h"
#include "ui/popups/level/notices/TimedClose.h"
#include "ui/screens/level/GoalTypeIcon.h"

namespace View::Popups {
namespace {

// This helper and the next ignore an unset reference, so Init can list rows and texts without
// checks.
void SetShown(const Platform::Ref<Platform::GameObject>& object, bool visible) {
    if (auto* o = object.Get()) o->SetActive(visible);
}

void SetText(const Platform::Ref<Platform::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

LevelBriefingStripPopup::LevelBriefingStripPopup() {
    // The opening time is also read in BeforeFirstShow, where it sets the delay of onPopupShown.
    animatorOpenDuration = animationDuration;
    animatorCloseDuration = animationDuration;
}

void LevelBriefingStripPopup::InitBindings() {
    // Must precede the lines below: they override initialState and wrap the hideAnim that is
    // present after the base has run.
    WrappedPopup::InitBindings();
    // The strip stays where its template puts it until it opens.
    initialState = [](BasePopup&) {};
    // Its goal and restriction icons fly to their places on the in-level screen as it closes.
    hideAnim = [close = hideAnim](BasePopup& popup, Done done) {
        Notices::FireFlyIcons(popup.gameObject());
        // done goes on to the wrapped animation, which stays in charge of reporting the end of the
        // closing.
        close(popup, std::move(done));
    };
}

void LevelBriefingStripPopup::Init(Core::App& app, const Model::Level::LevelMeta& levelMeta) {
    if (auto* btn = selfBtn.Get()) clicks += btn->onClick.Subscribe([this]() { ClosePopup(); });
    const Model::Level::LevelGoal& goal = levelMeta.goal();
    // The number is wrapped in the goal style before it goes into the sentence, so a goal of 20
    // shows a styled 20 inside plain text.
    SetText(goalDescriptionTxt,
            ::TextIdFn::GoalDescription(goal.type).GetText("<style=goal>" + std::to_string(goal.value) + "</style>"));
    if (auto* icon = goalTypeIcon.Get()) icon->SetGoalType(app, goal.type);
    // The new text can change the size of the line, so the parent's layout is rebuilt at once.
    // This has to follow the SetText above; a parent that is no RectTransform is skipped.
    if (auto* text = goalDescriptionTxt.Get())
        if (auto* parent = dynamic_cast<Platform::RectTransform*>(text->transform().parent()))
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    SetShown(noBanishRow, levelMeta.noBanish());
    SetShown(noTrashRow, levelMeta.noTrash());
    SetShown(noExpireRow, levelMeta.noExpire());
    // One restriction is enough for the line: with only noTrash set, that row and the line show.
    // With none set, the rows and the line are all hidden.
    SetShown(delimiterLine, levelMeta.noBanish() || levelMeta.noTrash() || levelMeta.noExpire());
    using Core::Nls::TextId;
    // Texts are set for hidden rows as well, which saves a condition and has no visible effect.
    SetText(noBanishTxt, TextId::LevelBriefingStripPopup_goal_noBanish.GetText());
    SetText(noTrashTxt, TextId::LevelBriefingStripPopup_goal_noTrash.GetText());
    SetText(noExpireTxt, TextId::LevelBriefingStripPopup_goal_noExpire.GetText());
    Initialized();
}

void LevelBriefingStripPopup::BeforeFirstShow() {
    Notices::CloseAfter(*this, popupDuration, [this]() { ClosePopup(); });
    // Fires a tenth of a second after the opening time has passed. The result is not awaited, and
    // a wait cancelled by an early closing is not reported.
    Notices::AfterSeconds(*this, animatorOpenDuration + 0.1f, [this]() { onPopupShown(); })
        .Forget(Platform::CancelReport::ignore);
}

void LevelBriefingStripPopup::ClosePopup() {
    // A tap may come before the timer; the later call returns here, so the closing and its icon
    // flight are not started twice.
    if (IsFinishingOrFinished()) return;
    HideAndClose();
}

void LevelBriefingStripPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LevelBriefingStripPopup>("LevelBriefingStripPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("selfBtn", &LevelBriefingStripPopup::selfBtn)
        .Field("goalTypeIcon", &LevelBriefingStripPopup::goalTypeIcon)
        .Field("goalDescriptionTxt", &LevelBriefingStripPopup::goalDescriptionTxt)
        .Field("noBanishRow", &LevelBriefingStripPopup::noBanishRow)
        .Field("noTrashRow", &LevelBriefingStripPopup::noTrashRow)
        .Field("noExpireRow", &LevelBriefingStripPopup::noExpireRow)
        .Field("delimiterLine", &LevelBriefingStripPopup::delimiterLine)
        .Field("noBanishTxt", &LevelBriefingStripPopup::noBanishTxt)
        .Field("noTrashTxt", &LevelBriefingStripPopup::noTrashTxt)
        .Field("noExpireTxt", &LevelBriefingStripPopup::noExpireTxt);
}

}  // namespace View::Popups
