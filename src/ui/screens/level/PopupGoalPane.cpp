/*
 * Fills the pane from the level's data and an optional result. The presence of a status decides
 * which goal pane is visible, which texts are written and whether outlines appear. Init keeps the
 * status, so VisibleOutlines can later be called alone to turn the outlines off and on again.
 */
#include "ui/screens/level/PopupGoalPane.h"

#include "data/tables/LevelMeta.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/tooltips/SimpleTextTooltipBtn.h"
#include "ui/screens/level/GoalTypeIcon.h"

namespace View::Components {
namespace {

// Like the two helpers below, does nothing for an empty reference, so a template may leave parts
// out.
void Show(const Platform::Ref<Platform::GameObject>& object, bool visible) {
    if (auto* o = object.Get()) o->SetActive(visible);
}

void SetText(const Platform::Ref<Platform::Text>& text, int32_t value) {
    if (auto* t = text.Get()) t->SetText(std::to_string(value));
}

void SetTooltip(const Platform::Ref<Tooltips::SimpleTextTooltipBtn>& btn, std::string text) {
    if (auto* b = btn.Get()) b->SetText(std::move(text));
}

}  // namespace

void PopupGoalPane::Init(Core::App& app, const Model::Level::LevelMeta& levelMeta,
                         std::optional<Model::Game::GameGoalsStatus> status) {
    // Stored before VisibleOutlines runs, which reads it from here.
    statusValue = status;
    Show(goalPaneSimple, !status);
    Show(goalPaneFailed, status.has_value());
    const Model::Level::LevelGoal& goal = levelMeta.goal();
    if (auto* icon = goalTypeIcon.Get()) icon->SetGoalType(app, goal.type);
    Show(noBanishIcon, levelMeta.noBanish());
    Show(noTrashIcon, levelMeta.noTrash());
    Show(noExpireIcon, levelMeta.noExpire());
    // A goal of 10 with 7 reached writes 7 and 10 to the failed pane; without a status only 10
    // goes to the simple one.
    if (status) {
        SetText(goalFailedProgressTxt, status->goalProgress);
        SetText(goalFailedTotalTxt, goal.value);
    } else {
        SetText(goalSimpleTxt, goal.value);
    }
    VisibleOutlines(status.has_value());
    using Core::Nls::TextId;
    SetTooltip(goalTooltipBtn, ::TextIdFn::GetGoalTooltip(goal));
    SetTooltip(noBanishIconTooltipBtn, TextId::LevelBriefingStripPopup_goal_noBanish.GetText());
    SetTooltip(noTrashIconTooltipBtn, TextId::LevelBriefingStripPopup_goal_noTrash.GetText());
    SetTooltip(noExpireIconTooltipBtn, TextId::LevelBriefingStripPopup_goal_noExpire.GetText());
}

void PopupGoalPane::VisibleOutlines(bool visible) {
    using Color = IconWithOutline::OutlineColor;
    const auto restriction = [](bool failed) { return failed ? Color::red : Color::green; };
    // Asking for outlines without a status still gives none, and this test guards the reads of the
    // status below.
    const bool shown = visible && statusValue;
    // The flags point opposite ways: true means success for the goal and gives green, while true
    // on a restriction means it failed and gives red.
    if (auto* icon = goalTypeIcon.Get())
        icon->SetOutline(shown ? (statusValue->goalAchieved ? Color::green : Color::red) : Color::none);
    if (auto* o = noBanishOutline.Get()) o->SetOutline(shown ? restriction(statusValue->noBanishRestrictionFailed) : Color::none);
    if (auto* o = noTrashOutline.Get()) o->SetOutline(shown ? restriction(statusValue->noTrashRestrictionFailed) : Color::none);
    if (auto* o = noExpireOutline.Get()) o->SetOutline(shown ? restriction(statusValue->noExpireRestrictionFailed) : Color::none);
}

}  // namespace View::Components
