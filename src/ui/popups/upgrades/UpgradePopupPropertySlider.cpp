/*
 * Turns one property of an upgrade into texts, a bar position and arrows. Init comes first and
 * supplies the hotel facts, the tier rows and the upgrade's state; Set then picks the property,
 * checks IsShown, and passes the result of Compute to Apply. Compute is free of scene objects and
 * returns a plain Fill, so the arithmetic can be checked without a popup. Apply writes the Fill to
 * the widgets and sizes the arrow, whose texture Update then scrolls.
 */
#include "ui/popups/upgrades/UpgradePopupPropertySlider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/App.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/popups/upgrades/UpgradeHotelFacts.h"
#include "ui/screens/fly/CoinImage.h"

namespace View::Components::UpgradePopup {

using Model::GameData::Upgrade;
using Model::GameData::UpgradeList;
using Model::GameData::UpgradeState;

namespace {

void Show(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// The values are finished strings, not text keys, so any key the widget holds is cleared before
// the text is set.
void Write(const Platform::Ref<Platform::Text>& text, std::string value) {
    if (auto* t = text.Get()) {
        t->key.clear();
        t->SetText(std::move(value));
    }
}

}  // namespace

void UpgradePopupPropertySlider::Register(Platform::ComponentRegistry& registry) {
    registry.Add<UpgradePopupPropertySlider>("UpgradePopupPropertySlider")
        .Field("titleTxt", &UpgradePopupPropertySlider::titleTxt)
        .Field("upgradePane", &UpgradePopupPropertySlider::upgradePane)
        .Field("leftValueTxt", &UpgradePopupPropertySlider::leftValueTxt)
        .Field("rightValueTxt", &UpgradePopupPropertySlider::rightValueTxt)
        .Field("finalPane", &UpgradePopupPropertySlider::finalPane)
        .Field("finalValueTxt", &UpgradePopupPropertySlider::finalValueTxt)
        .Field("slider", &UpgradePopupPropertySlider::slider)
        .Field("handleArrowsLeft", &UpgradePopupPropertySlider::handleArrowsLeft)
        .Field("handleArrowsRight", &UpgradePopupPropertySlider::handleArrowsRight)
        .Field("fullSlider", &UpgradePopupPropertySlider::fullSlider)
        .Field("coinImage", &UpgradePopupPropertySlider::coinImage);
}

UpgradePopupPropertySlider& UpgradePopupPropertySlider::Init(Core::App& app, const View::Popups::UpgradeHotelFacts& facts,
                                                             const UpgradeList& list, const UpgradeState& state) {
    // The facts and the tier list are kept as pointers and must outlive this slider's use of them.
    // The state is copied, so a later change in it shows only after another Init and Set.
    hotel = &facts;
    upgrades = &list;
    us = state;
    if (auto* image = coinImage.Get()) image->SetImage(Core::Commands::ShortcutsOf(app).hotelCoin());
    return *this;
}

// The last tier's row decides whether a property applies, so one that is still zero at the current
// tier shows as long as it ends up nonzero. The same row field can serve different properties:
// time is completionTime for the cleaner and productionTime for others, and itemPrice is the cost
// for ordinary upgrades but the check-in and check-out price for rooms.
bool UpgradePopupPropertySlider::IsShown(Property property, const View::Popups::UpgradeHotelFacts& facts,
                                         const UpgradeList& list, const UpgradeState& state) {
    if (state.isLocked()) return false;
    const Upgrade& last = list.GetLast();
    const bool cleaner = state.upgradeId == facts.cleaner;
    const bool room = facts.IsCheckinable(state.upgradeId);
    switch (property) {
        case Property::completionTime: return cleaner;
        case Property::productionTime: return last.time != 0 && !cleaner;
        case Property::bonusPatience: return last.patience != 0;
        case Property::slots: return last.slots != 0;
        case Property::cost: return last.itemPrice != 0 && !room;
        case Property::checkIn:
        case Property::checkOut: return room;
    }
    return false;
}

std::string UpgradePopupPropertySlider::TitleKey(Property property) {
    switch (property) {
        case Property::completionTime: return "UpgradePopup.completionTime";
        case Property::productionTime: return "UpgradePopup.productionTime";
        case Property::bonusPatience: return "UpgradePopup.bonusPatience";
        case Property::slots: return "UpgradePopup.slots";
        case Property::cost: return "UpgradePopup.cost";
        case Property::checkIn: return "UpgradePopup.checkInCost";
        case Property::checkOut: return "UpgradePopup.checkOutCost";
    }
    return {};
}

// Picks the number Compute reads from each tier row. Both times share one field, and so do the
// three prices; only the title and the IsShown rule tell them apart.
UpgradePopupPropertySlider::ValueOf UpgradePopupPropertySlider::ValueFor(Property property) {
    switch (property) {
        case Property::completionTime:
        case Property::productionTime: return [](const Upgrade& row) { return double(row.time); };
        case Property::bonusPatience: return [](const Upgrade& row) { return double(row.patience); };
        case Property::slots: return [](const Upgrade& row) { return double(row.slots); };
        case Property::cost:
        case Property::checkIn:
        case Property::checkOut: return [](const Upgrade& row) { return double(row.itemPrice); };
    }
    return [](const Upgrade&) { return 0.0; };
}

UpgradePopupPropertySlider::TextOf UpgradePopupPropertySlider::TextFor(Property property) {
    switch (property) {
        case Property::completionTime:
        case Property::productionTime:
        // For example, 35 ticks are written as 3.5 seconds.
        case Property::bonusPatience:
            // Times are stored in level ticks of 100 ms.
            return [](double ticks) { return Core::Nls::TextId::Universal_secondsMid.GetText(fmt::format("{}", ticks / 10)); };
        default: return [](double n) { return fmt::format("{}", static_cast<long long>(std::llround(n))); };
    }
}

UpgradePopupPropertySlider::Fill UpgradePopupPropertySlider::Compute(const UpgradeList& list, const UpgradeState& state,
                                                                     const ValueOf& value, const TextOf& text) {
    Fill fill;
    const double first = value(list.Get(1)), last = value(list.GetLast());
    // An unbought sandwich maker shows what its first tier gives, with a full bar and no arrows.
    // It returns before the row for the current tier is looked up, which here would be tier 0.
    if (state.upgradeId == Model::GameData::UpgradeId::esSandwichMaker && state.tier == 0) {
        fill.finalValue = text(first);
        fill.fullSlider = true;
        return fill;
    }
    const double cur = value(list.Get(state.tier));
    // Empty at the last tier, so no row past the end of the list is asked for.
    const std::optional<double> next = state.isMaxTier() ? std::nullopt : std::optional(value(list.Get(state.tier + 1)));
    // A next tier that leaves this property as it is counts as no change: the single final value
    // shows and no arrows appear.
    const bool change = next && *next != cur;
    if (change) {
        fill.upgradePane = true;
        fill.leftValue = text(cur);
        fill.rightValue = text(*next);
    } else {
        fill.finalValue = text(cur);
    }
    // Compares the first tier with the last, not the current with the next, so the bar keeps its
    // direction through all tiers. Equal ends count as not growing and give a range of zero.
    const bool growing = first < last;
    if (growing && state.isMaxTier()) {
        fill.fullSlider = true;
        fill.value = 0;
    } else {
        // The smaller end must be the minimum, both for the bar and for the clamps below. A time
        // falling from 40 to 20 gets the range 20 to 40, so its handle starts at the high end and
        // moves left with each improvement.
        fill.minValue = growing ? 0.0f : static_cast<float>(last);
        fill.maxValue = growing ? static_cast<float>(last) : static_cast<float>(first);
        fill.value = static_cast<float>(cur);
    }
    if (change) {
        // The arrows start at the handle and stay on the bar. An upgrade not bought yet
        // stands at tier 0, outside the range: its handle shows at the bar's end, and a
        // change measured from the tier's own value would run the arrows past the bar, or
        // away from the side they point to. Both ends are taken on the bar, and arrows
        // that would point back show none.
        const float range = fill.maxValue - fill.minValue;
        const float from = std::clamp(static_cast<float>(cur), fill.minValue, fill.maxValue);
        const float to = std::clamp(static_cast<float>(*next), fill.minValue, fill.maxValue);
        // With the range 20 to 40, going from 40 to 30 gives -10 / 20 = -0.5, arrows to the left
        // over half the bar. An unbought upgrade at 0 whose tiers run from 10 to 30 has both ends
        // at 10, so delta is 0 and no arrows show. The zero check avoids dividing when all of the
        // range collapses to one value.
        const float delta = range != 0 ? (to - from) / range : 0.0f;
        if (growing ? delta > 0 : delta < 0) {
            fill.arrows = growing ? Arrows::right : Arrows::left;
            fill.delta = delta;
        }
    }
    return fill;
}

// Without a prior Init the slider just hides. The same component can be set to another property
// later, as Apply rewrites panes, bar and arrows each time.
void UpgradePopupPropertySlider::Set(Property property) {
    const bool shown = hotel && upgrades && us && IsShown(property, *hotel, *upgrades, *us);
    gameObject().SetActive(shown);
    if (!shown) return;
    if (auto* t = titleTxt.Get()) t->key = TitleKey(property);
    Apply(Compute(*upgrades, *us, ValueFor(property), TextFor(property)));
}

void UpgradePopupPropertySlider::Apply(const Fill& fill) {
    Show(upgradePane, fill.upgradePane);
    Show(finalPane, !fill.upgradePane);
    if (fill.upgradePane) {
        Write(leftValueTxt, fill.leftValue);
        Write(rightValueTxt, fill.rightValue);
    } else {
        Write(finalValueTxt, fill.finalValue);
    }
    Show(fullSlider, fill.fullSlider);
    if (auto* bar = slider.Get()) {
        // The range goes in before the value, so the new value is not placed against the previous
        // property's range.
        bar->minValue = fill.minValue;
        bar->maxValue = fill.maxValue;
        bar->SetValueWithoutNotify(fill.value);
    }
    Platform::Image* left = handleArrowsLeft.Get();
    Platform::Image* right = handleArrowsRight.Get();
    if (left) left->gameObject().SetActive(fill.arrows == Arrows::left);
    if (right) right->gameObject().SetActive(fill.arrows == Arrows::right);
    if (fill.arrows == Arrows::right && right) SizeArrow(*right, fill.delta, 1);
    // A shrinking value has a negative delta. The sign is turned here so that part is positive on
    // both sides and dir alone carries the direction.
    if (fill.arrows == Arrows::left && left) SizeArrow(*left, -fill.delta, -1);
}

// Sizes the arrow to its part of the bar and repeats the texture once per 64 units. On an area 256
// wide, part 0.5 gives a width of 128 and a texture width of 2, or -2 when mirrored. The texture's
// x is kept, so resizing does not restart the scroll. If the bar's fill area can't be found, the
// arrow keeps its old size.
void UpgradePopupPropertySlider::SizeArrow(Platform::Image& arrow, float part, float dir) const {
    const Platform::Slider* bar = slider.Get();
    const Platform::RectTransform* fillRect = bar ? bar->fillRect.Get() : nullptr;
    const auto* area = fillRect ? dynamic_cast<const Platform::RectTransform*>(fillRect->parent()) : nullptr;
    if (!area) return;
    const float width = area->rect().width;
    Platform::RectTransform& rect = arrow.rectTransform();
    rect.SetSizeDelta({std::fabs(width * part), rect.sizeDelta().y});
    Platform::Rect texture = arrow.textureRect.value_or(Platform::Rect{0, 0, 1, 1});
    texture.width = width * dir * part / arrowsDefaultWidth;
    arrow.textureRect = texture;
}

void UpgradePopupPropertySlider::Update() {
    const float step = Platform::Time::deltaTime() * arrowsAnimSpeed;
    for (Platform::Image* arrow : {handleArrowsLeft.Get(), handleArrowsRight.Get()}) {
        if (!arrow || !arrow->gameObject().activeInHierarchy() || !arrow->textureRect) continue;
        // Lowering x moves the pattern right; on the mirrored arrow, whose texture width is
        // negative, the same step moves it left.
        const float x = arrow->textureRect->x - step;
        // Subtracting the floor keeps x from 0 up to 1 for negative values too: -0.02 becomes
        // 0.98.
        arrow->textureRect->x = x - std::floor(x);  // the pattern repeats every tile
    }
}

}  // namespace View::Components::UpgradePopup
