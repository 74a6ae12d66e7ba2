/*
 * Makes the in-level screen's components known to the registry by name, together with the fields
 * that can be reached by name. It also holds the one shared set of popup makers. The two parts are
 * independent: registering components neither installs nor calls a maker.
 */
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/layouts/IconWithOutline.h"
#include "ui/framework/tooltips/SimpleTextTooltipBtn.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/level/GameTimer.h"
#include "ui/screens/level/GoalTypeIcon.h"
#include "ui/screens/level/HighlightsOverlay.h"
#include "ui/screens/level/LevelScreenPopups.h"
#include "ui/screens/level/PauseableParticleSystem.h"
#include "ui/screens/level/PopupGoalPane.h"
#include "ui/screens/level/SecondChanceIconComponent.h"
#include "scene/tutorial/HighlightElementId.h"

namespace View::Screen {

// Built on the first call and the same object ever after, so makers installed through the
// reference are seen by later callers. Until one is installed its std::function is empty, and
// calling it would throw; test it first.
LevelScreenPopups& LevelScreenPopups::Get() {
    static LevelScreenPopups popups;
    return popups;
}

// The names are plain strings, so the compiler does not check them against the members. Renaming a
// member leaves its registered name as it was, and a new field stays unknown to the registry until
// it gets a Field call here.
void RegisterLevelScreenComponents(Platform::ComponentRegistry& registry) {
    using namespace View::Components;
    registry.Add<GameTimer>("GameTimer").Field("timeTxt", &GameTimer::timeTxt).Field("btn", &GameTimer::btn);
    registry.Add<GoalTypeIcon>("GoalTypeIcon").Field("icons", &GoalTypeIcon::icons);
    // The status is not registered, since Init supplies it at run time.
    registry.Add<PopupGoalPane>("PopupGoalPane")
        .Field("goalTypeIcon", &PopupGoalPane::goalTypeIcon)
        .Field("goalPaneSimple", &PopupGoalPane::goalPaneSimple)
        .Field("goalSimpleTxt", &PopupGoalPane::goalSimpleTxt)
        .Field("goalPaneFailed", &PopupGoalPane::goalPaneFailed)
        .Field("goalFailedProgressTxt", &PopupGoalPane::goalFailedProgressTxt)
        .Field("goalFailedTotalTxt", &PopupGoalPane::goalFailedTotalTxt)
        .Field("noBanishIcon", &PopupGoalPane::noBanishIcon)
        .Field("noTrashIcon", &PopupGoalPane::noTrashIcon)
        .Field("noExpireIcon", &PopupGoalPane::noExpireIcon)
        .Field("noBanishOutline", &PopupGoalPane::noBanishOutline)
        .Field("noTrashOutline", &PopupGoalPane::noTrashOutline)
        .Field("noExpireOutline", &PopupGoalPane::noExpireOutline)
        .Field("goalTooltipBtn", &PopupGoalPane::goalTooltipBtn)
        .Field("noBanishIconTooltipBtn", &PopupGoalPane::noBanishIconTooltipBtn)
        .Field("noTrashIconTooltipBtn", &PopupGoalPane::noTrashIconTooltipBtn)
        .Field("noExpireIconTooltipBtn", &PopupGoalPane::noExpireIconTooltipBtn);
    registry.Add<SecondChanceIconComponent>("SecondChanceIconComponent")
        .Field("speed", &SecondChanceIconComponent::speed)
        .Field("genie", &SecondChanceIconComponent::genie)
        .Field("rocket", &SecondChanceIconComponent::rocket)
        .Field("time", &SecondChanceIconComponent::time)
        .Field("guests", &SecondChanceIconComponent::guests)
        .Field("newChance", &SecondChanceIconComponent::newChance)
        .Field("countTxt", &SecondChanceIconComponent::countTxt)
        .Field("button", &SecondChanceIconComponent::button)
        .Field("tooltipTxt", &SecondChanceIconComponent::tooltipTxt);
    // Only the flag is registered; the particle systems themselves are looked up in Awake.
    registry.Add<PauseableParticleSystem>("PauseableParticleSystem")
        .Field("pauseChildren", &PauseableParticleSystem::pauseChildren);
    registry.Add<UnfocusAnimationPauser>("UnfocusAnimationPauser");
    // Added only when the registry does not have it yet, as it may already be registered by then.
    // The other types here are added without such a check.
    if (!registry.Find("HighlightElementId")) HighlightElementId::Register(registry);
    // The lists of made frames and shown ids are left out, being filled by AddElement.
    registry.Add<SimpleHighlightsOverlay>("SimpleHighlightsOverlay")
        .Field("selfGroup", &SimpleHighlightsOverlay::selfGroup)
        .Field("frames", &SimpleHighlightsOverlay::frames)
        .Field("framePattern", &SimpleHighlightsOverlay::framePattern)
        .Field("pointerPattern", &SimpleHighlightsOverlay::pointerPattern);
}

}  // namespace View::Screen
