/*
 * Describes the widget classes to a component registry: each entry ties a kind's name and its
 * field names to a C++ class and its members, so that scene data can create and fill them.
 * Register runs the button, layout and tooltip groups in turn on the registry it is given, while
 * EnsureRegistered does so for the templates' shared registry, and only if "Btn" is not there yet.
 * Fields whose values need their own parsing get a reader function, which throws on a name it does
 * not know.
 */
#include "ui/framework/WidgetComponents.h"

#include <array>
#include <set>
#include <stdexcept>
#include <string>

#include "foundation/core/EnumNames.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/buttons/PaneText.h"
#include "ui/framework/buttons/RoundBtn.h"
#include "ui/framework/buttons/ToggleBtn.h"
#include "ui/framework/layouts/ArcLayout.h"
#include "ui/framework/layouts/GridLayoutGroupTailCentering.h"
#include "ui/framework/layouts/IconWithOutline.h"
#include "ui/framework/layouts/RightScreenButtonsScroll.h"
#include "ui/framework/text/TextField.h"
#include "ui/framework/tooltips/BaseTooltip.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/ItemRewardIcon.h"
#include "ui/framework/tooltips/ItemRewardsTooltip.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/framework/tooltips/SimpleTextTooltipBtn.h"
#include "ui/framework/tooltips/TooltipBehaviour.h"
#include "ui/framework/tooltips/TooltipWrapper.h"
#include "ui/framework/tooltips/WrappedFlexibleTooltip.h"
#include "ui/framework/tooltips/WrappedTooltip.h"

namespace Core::UI::WidgetComponents {
namespace {

using namespace Core::Components::Basic;
using Core::Utils::Engine::InteractContext;
using Grid = View::Components::Layouts::GridLayoutGroupTailCentering;

// Turns a list of context names into a set, so a name given twice counts once and the order does
// not matter. An empty list gives an empty set.
std::set<InteractContext> ReadContexts(const Platform::SceneFileValue& value, Platform::SceneFileBindContext&) {
    std::set<InteractContext> contexts;
    for (const auto& item : value.AsList()) {
        auto context = Core::Utils::TryParse<InteractContext>(item.AsText());
        // One unknown name fails the whole field, and the message quotes it. Skipping it instead
        // would leave a misspelt context silently out of the set.
        if (!context) throw std::invalid_argument("\"" + item.AsText() + "\" is not an interaction context");
        contexts.insert(*context);
    }
    return contexts;
}

// An enumeration by the names of its values, in order.
template <typename E, std::size_t N>
auto ByName(std::array<const char*, N> names) {
    return [names](const Platform::SceneFileValue& value, Platform::SceneFileBindContext&) -> E {
        const std::string& text = value.AsText();
        for (std::size_t i = 0; i < N; ++i)
            if (text == names[i]) return E(i);
        throw std::invalid_argument("\"" + text + "\" is not a value of this field");
    };
}

void RegisterButtons(Platform::ComponentRegistry& registry) {
    // "Btn" is also the name that EnsureRegistered and RegisterFrameworkComponents look up to tell
    // whether the widgets are registered, so renaming it here means changing both checks. The
    // contexts field passes ReadContexts because its set is filled from a list of names.
    registry.Add<Btn>("Btn")
        .Extends<Platform::Selectable>()
        .Field("playSound", &Btn::playSound)
        .Field("ignoreInteractContexts", &Btn::ignoreInteractContexts, ReadContexts);
    // Extending Btn lets a text button take the sound and context fields above, so only its label
    // is listed here.
    registry.Add<BtnText>("BtnText").Extends<Btn>().Field("buttonText", &BtnText::buttonText);
    registry.Add<PaneText>("PaneText").Field("paneText", &PaneText::paneText);
    TextField::Register(registry);
    // A toggle does not extend Btn but refers to its button through selfBtn; the button's own
    // settings, such as playSound, therefore belong on that button and not on the toggle. RoundBtn
    // below follows the same pattern with its btn field.
    registry.Add<ToggleBtn>("ToggleBtn")
        .Field("onBg", &ToggleBtn::onBg)
        .Field("offBg", &ToggleBtn::offBg)
        .Field("selfBtn", &ToggleBtn::selfBtn)
        .Field("switchOnClick", &ToggleBtn::switchOnClick);
    registry.Add<View::Components::RoundBtn>("RoundBtn")
        .Field("btn", &View::Components::RoundBtn::btn)
        .Field("attentionIcon", &View::Components::RoundBtn::attentionIcon);
}

void RegisterLayouts(Platform::ComponentRegistry& registry) {
    // Building on LayoutGroup means only the two fields particular to the arc are listed here.
    registry.Add<View::Components::Layouts::ArcLayout>("ArcLayout")
        .Extends<Platform::LayoutGroup>()
        .Field("reservedCount", &View::Components::Layouts::ArcLayout::reservedCount)
        .Field("onlyLayoutVisible", &View::Components::Layouts::ArcLayout::onlyLayoutVisible);
    // The grid lists its own fields in its Register, as TextField does, so a new grid field is
    // added in that class and not here.
    Grid::Register(registry);
    using View::Components::Helpers::IconWithOutline;
    registry.Add<IconWithOutline>("IconWithOutline")
        .Field("outlineGreen", &IconWithOutline::outlineGreen)
        .Field("outlineRed", &IconWithOutline::outlineRed);
    using View::Components::RightScreenButtonsScroll;
    registry.Add<RightScreenButtonsScroll>("RightScreenButtonsScroll")
        .Field("scrollRect", &RightScreenButtonsScroll::scrollRect)
        .Field("content", &RightScreenButtonsScroll::content)
        .Field("icons", &RightScreenButtonsScroll::icons);
}

void RegisterTooltips(Platform::ComponentRegistry& registry) {
    using namespace Core::UI::Pref;
    using namespace Core::UI::Pref::Tooltips;
    registry.Add<TooltipBehaviour>("TooltipBehaviour");
    registry.Add<BaseTooltip>("BaseTooltip");
    registry.Add<CommonTooltip>("CommonTooltip").Extends<BaseTooltip>().Field("root", &CommonTooltip::root);
    registry.Add<TooltipWrapper>("TooltipWrapper")
        .Field("popupContainer", &TooltipWrapper::popupContainer)
        .Field("selfGroup", &TooltipWrapper::selfGroup);
    // Differs from TooltipWrapper by the extra canvas field; it does not extend that kind, so the
    // two fields they have in common are listed again.
    registry.Add<FlexibleTooltipWrapper>("FlexibleTooltipWrapper")
        .Field("popupContainer", &FlexibleTooltipWrapper::popupContainer)
        .Field("selfGroup", &FlexibleTooltipWrapper::selfGroup)
        .Field("canvas", &FlexibleTooltipWrapper::canvas);
    // Added as abstract: this kind serves as a base that passes its fields on, here to
    // SimpleTextTooltip and ItemRewardsTooltip, and is not meant to be placed by itself.
    registry.AddAbstract<WrappedTooltip>("WrappedTooltip").Field("playOpenCloseSounds", &WrappedTooltip::playOpenCloseSounds);
    // A separate base from WrappedTooltip, not an extension of it, which is why
    // playOpenCloseSounds is listed a second time. A field added to one of the two bases does not
    // reach tooltips built on the other.
    registry.AddAbstract<WrappedFlexibleTooltip>("WrappedFlexibleTooltip")
        .Field("rect", &WrappedFlexibleTooltip::rect)
        .Field("arrow", &WrappedFlexibleTooltip::arrow)
        .Field("body", &WrappedFlexibleTooltip::body)
        .Field("playOpenCloseSounds", &WrappedFlexibleTooltip::playOpenCloseSounds);
    // Takes rect, arrow, body and the sound switch from its flexible base, which is registered
    // just before it; only the text is its own.
    registry.Add<SimpleFlexibleTextTooltip>("SimpleFlexibleTextTooltip")
        .Extends<WrappedFlexibleTooltip>()
        .Field("mainTxt", &SimpleFlexibleTextTooltip::mainTxt);
    using View::Components::Tooltips::SimpleTextTooltip;
    using View::Components::Tooltips::SimpleTextTooltipBtn;
    registry.Add<SimpleTextTooltip>("SimpleTextTooltip").Extends<WrappedTooltip>().Field("mainTxt", &SimpleTextTooltip::mainTxt);
    using View::Components::ItemRewardIcon;
    registry.Add<ItemRewardIcon>("ItemRewardIcon")
        .Field("iconImage", &ItemRewardIcon::iconImage)
        .Field("tokenIconImage", &ItemRewardIcon::tokenIconImage)
        .Field("valueText", &ItemRewardIcon::valueText);
    using View::Components::Tooltips::ItemRewardsTooltip;
    registry.Add<ItemRewardsTooltip>("ItemRewardsTooltip")
        .Extends<WrappedTooltip>()
        .Field("itemContainer", &ItemRewardsTooltip::itemContainer)
        .Field("itemTemplate", &ItemRewardsTooltip::itemTemplate)
        .Field("titleTxt", &ItemRewardsTooltip::titleTxt);
    // This is the widget that refers to a button, an anchor and a text, not a tooltip itself, so
    // it extends neither of the tooltip bases.
    registry.Add<SimpleTextTooltipBtn>("SimpleTextTooltipBtn")
        .Field("btn", &SimpleTextTooltipBtn::btn)
        .Field("anchor", &SimpleTextTooltipBtn::anchor)
        .Field("tooltipText", &SimpleTextTooltipBtn::tooltipText);
}

}  // namespace

// Has no guard against a second call on the same registry; callers test for "Btn" first, as
// EnsureRegistered and RegisterFrameworkComponents do.
void Register(Platform::ComponentRegistry& registry) {
    RegisterButtons(registry);
    RegisterLayouts(registry);
    RegisterTooltips(registry);
}

// Looks the kind up in the registry instead of keeping a flag, so widgets that were added through
// RegisterFrameworkComponents are noticed too.
void EnsureRegistered() {
    auto& registry = Platform::UITemplates::registry();
    if (!registry.Find("Btn")) Register(registry);
}

}  // namespace Core::UI::WidgetComponents
