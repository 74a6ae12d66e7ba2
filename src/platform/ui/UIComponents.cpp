/*
 * Tells the component registry which interface components a template may name, which fields each
 * has and how a field's value is read. The helpers above the registration turn file values into
 * enumerations, sort orders, padding and state colours, and throw std::invalid_argument for names
 * or lists they do not accept. RegisterUIComponents then lists the types, each Extends naming a
 * base registered above it. The quoted names are the templates' spelling and are independent of
 * the C++ members, so changing one breaks the templates that use it.
 */
#include "platform/ui/UIComponents.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ComponentSetter.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Greyscale.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIParticleSystem.h"

namespace Platform {
namespace {

// Reads an enumeration by the names of its values, in order.
template <typename E, std::size_t N>
auto ByName(std::array<const char*, N> names) {
    // The reader outlives this call, so it holds the names by value.
    return [names](const SceneFileValue& value, SceneFileBindContext&) -> E {
        const std::string& text = value.AsText();
        for (std::size_t i = 0; i < N; ++i)
            if (text == names[i]) return E(i);
        std::string known;
        // Lists the accepted names in the error, as in "middle" is none of "left", "center",
        // "right".
        for (std::size_t i = 0; i < N; ++i) known += std::string(i ? ", " : "") + "\"" + names[i] + "\"";
        throw std::invalid_argument("\"" + text + "\" is none of " + known);
    };
}

int ReadSortingOrder(const SceneFileValue& value, SceneFileBindContext& context) {
    // A number is taken as it is, which lets a template place a canvas between two of the named
    // orders.
    if (value.GetKind() == SceneFileValue::Kind::number) return SceneFileField<int>::Read(value, context);
    static const std::pair<const char*, CanvasSortOrder> names[] = {
        {"screen", CanvasSortOrder::screen},           {"inGameFlying", CanvasSortOrder::inGameFlying},
        {"highlight", CanvasSortOrder::highlight},     {"popup", CanvasSortOrder::popup},
        {"blackScreen", CanvasSortOrder::blackScreen}, {"viewFlying", CanvasSortOrder::viewFlying},
        {"tutorialOverlay", CanvasSortOrder::tutorialOverlay},
        {"tooltip", CanvasSortOrder::tooltip},         {"loadingScreen", CanvasSortOrder::loadingScreen},
        {"systemErrorPopup", CanvasSortOrder::systemErrorPopup}};
    const std::string& text = value.AsText();
    // Names are paired with their values here, so unlike ByName this does not depend on the order
    // of the enumeration.
    for (auto& [name, order] : names)
        if (text == name) return int(order);
    throw std::invalid_argument("\"" + text + "\" is not a canvas sort order");
}

RectOffset ReadPadding(const SceneFileValue& value, SceneFileBindContext& context) {
    auto list = SceneFileField<std::vector<float>>::Read(value, context);
    // Exactly four numbers, with no short form for equal sides: [10, 20, 5, 0] is left 10, right
    // 20, top 5, bottom 0.
    if (list.size() != 4) throw std::invalid_argument("padding is [left, right, top, bottom]");
    return {list[0], list[1], list[2], list[3]};
}

// A colour of a selectable's colour block.
std::pair<SceneFieldInfo, SceneFieldBinder> StateColor(std::string name, Color ColorBlock::*member) {
    SceneFieldInfo info{std::move(name), SceneFieldKind::value, typeid(void), false, false, false, {}};
    // Reads the colour only to see whether it can be read: the result is dropped and no component
    // is touched. The context stands for one without references, as a colour names no other
    // object.
    info.check = [](const SceneFileValue& v) {
        Detail::NoReferences context;
        (void)SceneFileField<Color>::Read(v, context);
    };
    SceneFieldBinder binder = [member](Component& c, const SceneFileValue& v, SceneFileBindContext& context) {
        // The binder gets a plain Component, so it casts first; a component that is no Selectable
        // throws std::bad_cast here.
        dynamic_cast<Selectable&>(c).colors.*member = SceneFileField<Color>::Read(v, context);
    };
    return {std::move(info), std::move(binder)};
}

}  // namespace

void RegisterUIComponents(ComponentRegistry& registry) {
    registry.Add<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode, ByName<CanvasRenderMode>(std::array{"screenSpace", "worldSpace"}))
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder, ReadSortingOrder)
        .Field("sortingLayer", &Canvas::sortingLayer);
    registry.Add<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    registry.Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    registry.Add<SafeArea>("SafeArea");
    registry.Add<RectMask>("RectMask2D").Field("showMaskGraphic", &RectMask::showMaskGraphic);
    // Both mask components bind the same member, which Mask has from RectMask.
    registry.Add<Mask>("Mask").Field("showMaskGraphic", &RectMask::showMaskGraphic);
    registry.Add<Greyscale>("Greyscale").Field("factor", &Greyscale::factor);

    // Abstract types give their fields to the types that extend them: `color` and `raycastTarget`
    // are declared once here and serve Image, UIParticleSystem and Text.
    registry.AddAbstract<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    registry.Add<Image>("Image")
        .Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type, ByName<ImageType>(std::array{"simple", "sliced", "tiled", "filled"}))
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("border", &Image::border)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Field("fillMethod", &Image::fillMethod, ByName<FillMethod>(std::array{"horizontal", "vertical", "radial360"}))
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise);
    registry.Add<UIParticleSystem>("UIParticleSystem").Extends<Graphic>().Field("sprite", &UIParticleSystem::sprite);
    registry.Add<Text>("Text")
        .Extends<Graphic>()
        .Field("text", &Text::text)
        .Field("key", &Text::key)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment,
               ByName<HorizontalTextAlignment>(std::array{"left", "center", "right"}))
        .Field("verticalAlignment", &Text::verticalAlignment,
               ByName<VerticalTextAlignment>(std::array{"top", "middle", "bottom"}))
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize)
        .Field("maxFontSize", &Text::maxFontSize)
        .Field("lineSpacing", &Text::lineSpacing);

    // Set through SetInteractable and not by writing a member, so whatever the setter does besides
    // storing the value also happens when a template is read.
    auto [interactableInfo, interactableBinder] = SetterField<Selectable, bool>("interactable", &Selectable::SetInteractable);
    // Kept in a variable because the loop below adds the state colours to the same entry.
    auto selectable = registry.AddAbstract<Selectable>("Selectable");
    selectable.Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colorTint", &Selectable::colorTint)
        .Bind(interactableInfo, interactableBinder);
    // Only the first entry spells out its type; the others are converted to it. Another state
    // colour needs just one more pair here.
    for (auto [name, member] : {std::pair{"normalColor", &ColorBlock::normalColor},
                                {"highlightedColor", &ColorBlock::highlightedColor},
                                {"pressedColor", &ColorBlock::pressedColor},
                                {"disabledColor", &ColorBlock::disabledColor}}) {
        auto [info, binder] = StateColor(name, member);
        selectable.Bind(std::move(info), std::move(binder));
    }
    // Adds no fields of its own: a template can set on a button what it can set on any selectable.
    registry.Add<Button>("Button").Extends<Selectable>();
    registry.Add<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // "isOn" fills `startOn` and not the live value, because Toggle::Awake copies `startOn` over
    // it. Awake then registers with the group and shows the graphic, so the fields have to be
    // bound before it runs.
    registry.Add<Toggle>("Toggle")
        .Extends<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::toggleGroup)
        .Field("isOn", &Toggle::startOn);
    // "value" goes to `startValue`, in the same way as a toggle's "isOn" goes to `startOn`.
    registry.Add<Slider>("Slider")
        .Extends<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::startValue);
    // Extends nothing here, so unlike the slider it takes no selectable fields such as
    // "interactable" or the state colours.
    registry.Add<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType,
               ByName<ScrollRect::MovementType>(std::array{"unrestricted", "elastic", "clamped"}))
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);

    registry.Add<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    // The nine anchors run row by row from the top left, so the index is row * 3 + column:
    // "middleRight" is 1 * 3 + 2 = 5.
    registry.AddAbstract<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding, ReadPadding)
        .Field("childAlignment", &LayoutGroup::childAlignment,
               ByName<TextAnchor>(std::array{"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
                                             "middleRight", "lowerLeft", "lowerCenter", "lowerRight"}));
    // A layer between LayoutGroup and the two concrete groups below, which differ in type only and
    // add no fields. Through it they also take "padding" and "childAlignment".
    registry.AddAbstract<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Extends<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup").Extends<HorizontalOrVerticalLayoutGroup>();
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup").Extends<HorizontalOrVerticalLayoutGroup>();
    // Extends LayoutGroup directly, so the child control and expand fields above do not apply to a
    // grid, and its "spacing" is a member of its own.
    registry.Add<GridLayoutGroup>("GridLayoutGroup")
        .Extends<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner,
               ByName<GridLayoutGroup::Corner>(std::array{"upperLeft", "upperRight", "lowerLeft", "lowerRight"}))
        .Field("startAxis", &GridLayoutGroup::startAxis,
               ByName<GridLayoutGroup::Axis>(std::array{"horizontal", "vertical"}))
        .Field("constraint", &GridLayoutGroup::constraint,
               ByName<GridLayoutGroup::Constraint>(std::array{"flexible", "fixedColumnCount", "fixedRowCount"}))
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    // One reader serves both axes; each Field gets a copy.
    auto fit = ByName<ContentSizeFitter::FitMode>(std::array{"unconstrained", "minSize", "preferredSize"});
    registry.Add<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit, fit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit, fit);
}

}  // namespace Platform
