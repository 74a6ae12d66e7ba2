/*
 * Opens four tooltips at once on the objects a template names, so that one rendered frame shows
 * them together. The registration binds the template's field names to the component's references
 * and text keys. When the component starts, it creates a tooltip for each reference that is set,
 * then pushes the main tween manager forward past the opening animation. The order inside Start
 * matters, as opening one tooltip may close another.
 */
#include "dev/TooltipShowcase.h"

#include <string>
#include <vector>

#include "common/Reward.h"

#include "foundation/texts/NLS.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/ItemRewardsTooltip.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/framework/tooltips/TooltipAnimations.h"

namespace Dev {
namespace {

namespace Tooltips = Core::UI::Pref::Tooltips;

class TooltipShowcase : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> infoAnchor;
    Platform::Ref<Platform::RectTransform> goalSource, edgeSource;
    Platform::Ref<Platform::Transform> rewardsAnchor;
    std::string infoKey, goalKey, edgeKey, rewardsKey;

protected:
    void Start() override {
        // Far longer than the jump in time at the end of Start, so that no tooltip reaches its
        // auto-hide there.
        constexpr float shownFor = 600;
        if (infoAnchor)
            ::View::Components::Tooltips::SimpleTextTooltip::ShowAndHideAt(*infoAnchor, Core::Nls::NLS::GetText(infoKey),
                                                                         shownFor);
        if (goalSource) {
            Tooltips::FlexibleTooltipData data;
            data.arrowDirection = Tooltips::TooltipArrowDirection::Top;
            // The call may return null instead of a tooltip, so the text is set only when there is
            // one.
            if (auto* t = Tooltips::FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<Tooltips::SimpleFlexibleTextTooltip>(
                    *goalSource, data))
                t->Init(Core::Nls::NLS::GetText(goalKey), shownFor).ShowTooltip();
        }
        if (rewardsAnchor) {
            using Model::Players::PlayerItemId;
            const std::vector<Model::Rewards::Reward> rewards{
                {PlayerItemId::rewardCoin, 500}, {PlayerItemId::speedBoosterToken, 3}, {PlayerItemId::unlimitedLives, 90}};
            ::View::Components::Tooltips::ItemRewardsTooltip::ShowAndHideAt(
                PlayerItemId::coin1, *rewardsAnchor, rewards, Core::Nls::NLS::GetText(rewardsKey), std::nullopt, shownFor);
        }
        // Made directly: the usual call would close the goal's tooltip of the same kind.
        if (edgeSource) {
            // This one has to come after the goal's tooltip, whose call closes others and would
            // take this one away if it were already open.
            Tooltips::FlexibleTooltipData data;
            data.arrowDirection = Tooltips::TooltipArrowDirection::Top;
            Tooltips::FlexibleTooltipWrapper::Create<Tooltips::SimpleFlexibleTextTooltip>(*edgeSource, data)
                .Init(Core::Nls::NLS::GetText(edgeKey), shownFor)
                .ShowTooltip();
        }
        // Fully grown at once; the auto-hide timers are sequences too and stay.
        Platform::TweenManager::Main().Update(0);
        // The extra 0.05 carries the scale tween clearly past its end, so no tooltip is caught
        // slightly too small.
        Platform::TweenManager::Main().Update(Core::UI::Pref::TooltipAnimations::scaleTweenDuration + 0.05f);
    }
};

}  // namespace

void RegisterTooltipShowcase(Platform::ComponentRegistry& registry) {
    // Lets several callers register on the same registry; after the first, the call does nothing.
    // The field names below are what a template file must use, so renaming one breaks the files
    // that set it.
    if (registry.Find("TooltipShowcase")) return;
    registry.Add<TooltipShowcase>("TooltipShowcase")
        .Field("infoAnchor", &TooltipShowcase::infoAnchor)
        .Field("goalSource", &TooltipShowcase::goalSource)
        .Field("edgeSource", &TooltipShowcase::edgeSource)
        .Field("rewardsAnchor", &TooltipShowcase::rewardsAnchor)
        .Field("rewardsKey", &TooltipShowcase::rewardsKey)
        .Field("infoKey", &TooltipShowcase::infoKey)
        .Field("goalKey", &TooltipShowcase::goalKey)
        .Field("edgeKey", &TooltipShowcase::edgeKey);
}

}  // namespace Dev
