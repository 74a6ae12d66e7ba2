/*
 * Draws one row of the upgrades list from a snapshot of the player's record and slides the row
 * sideways when it is selected. Init must run first: it binds the click and the texts, then takes
 * the first snapshot through UpdateState. UpdateState rebuilds the snapshot and sets every mark
 * from it, while Update runs between those calls and only animates from the stored snapshot
 * without reading the record again. Until Init has run, UpdateState and Update do nothing, and
 * state() has no value to return.
 */
#include "ui/popups/upgrades/UpgradePopupItemBtn.h"

#include <utility>

#include "common/App.h"
#include "common/LessonSwitches.h"
#include "common/TutorAppFlags.h"
#include "data/player/hotels/PlayerHotel.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Components::UpgradePopup {

using Look = UpgradePopupProgressPoint::Look;
using Model::GameData::UpgradeState;

void UpgradePopupItemBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<UpgradePopupItemBtn>("UpgradePopupItemBtn")
        .Field("selfBtn", &UpgradePopupItemBtn::selfBtn)
        .Field("selfBody", &UpgradePopupItemBtn::selfBody)
        .Field("nameTexts", &UpgradePopupItemBtn::nameTexts)
        .Field("activePane", &UpgradePopupItemBtn::activePane)
        .Field("progressPoints", &UpgradePopupItemBtn::progressPoints)
        .Field("recommendationPane", &UpgradePopupItemBtn::recommendationPane)
        .Field("recommendationTxt", &UpgradePopupItemBtn::recommendationTxt)
        .Field("checkIcon", &UpgradePopupItemBtn::checkIcon)
        .Field("normalState", &UpgradePopupItemBtn::normalState)
        .Field("lockedState", &UpgradePopupItemBtn::lockedState)
        .Field("deliveringIcon", &UpgradePopupItemBtn::deliveringIcon);
}

int UpgradePopupItemBtn::TierShift(UpgradeId upgradeId) { return upgradeId == UpgradeId::esSandwichMaker ? 1 : 2; }

// Point index stands for tier index + shift. With shift 2, tier 2 owned and a delivery under way,
// point 0 (tier 2) is reached, point 1 (tier 3) is delivering and point 2 (tier 4) is empty, or
// hidden if the last tier is 3.
Look UpgradePopupItemBtn::PointLook(int index, int shift, const UpgradeState& us) {
    const int tier = index + shift;
    if (us.deliveryTime && index == us.tier - shift + 1) return Look::delivering;
    if (tier > us.maxTier) return Look::hidden;
    const int reached = us.tier + (us.deliveryTime ? 1 : 0);
    return reached >= tier ? Look::reached : Look::empty;
}

void UpgradePopupItemBtn::Init(Core::App& owner, UpgradeId upgradeId) {
    app = &owner;
    id = upgradeId;
    if (auto* button = selfBtn.Get()) subscriptions += button->onClick.Subscribe([this] { onClick(id); });
    const std::string nameKey(::TextIdFn::UpgradeName(id).key);
    for (const auto& text : nameTexts)
        if (auto* t = text.Get()) t->key = nameKey;
    if (auto* text = recommendationTxt.Get()) text->key = "UpgradePopup.recommendation";
    // Has to be set before UpdateState, which passes it to PointLook for every point.
    tierShift = TierShift(id);
    UpdateState();
    // SetActive returns early when the state does not change, so the flag is set to the opposite
    // first. This makes the call below bring the body back to x = 0 as well as hide the pane.
    selected = true;
    SetActive(false);
}

void UpgradePopupItemBtn::UpdateState() {
    if (!app) return;
    const auto& hotel = Core::Commands::ShortcutsOf(*app).playerHotel();
    us.emplace(hotel, id);
    // At the last tier the check icon replaces the points, and a locked upgrade shows none either.
    const bool showPoints = !us->isMaxTier() && !us->isLocked();
    const double now = Platform::Time::time();
    for (std::size_t i = 0; i < progressPoints.size(); ++i)
        if (auto* point = progressPoints[i].Get())
            point->Show(showPoints ? PointLook(static_cast<int>(i), tierShift, *us) : Look::hidden, now);
    if (auto* o = checkIcon.Get()) o->SetActive(us->tier == us->maxTier);
    if (auto* o = normalState.Get()) o->SetActive(!us->isLocked());
    if (auto* o = lockedState.Get()) o->SetActive(us->isLocked());
    if (auto* o = recommendationPane.Get()) {
        const bool off = Core::AppModule::Tutorial::LessonSwitches(*app).disableUpgradeRecommendation;
        // The hotel names at most one next step, so the mark shows on the row with that id and
        // goes out elsewhere.
        const auto* recommended = off ? nullptr : hotel.GetNextRecommendVisualUpgrade();
        o->SetActive(recommended && recommended->id == id);
    }
    if (auto* o = deliveringIcon.Get()) o->SetActive(us->deliveryTime.has_value());
}

// The point of the tier being delivered, or -1 when there is nothing to blink. With shift 2, tier
// 1 gives point 0, while tier 0 gives -1 because its next tier comes before the first point.
int UpgradePopupItemBtn::DeliveringIndex() const {
    if (!us || !us->deliveryTime || us->isLocked() || us->isMaxTier()) return -1;
    const int index = us->tier - tierShift + 1;
    return index >= 0 && index < static_cast<int>(progressPoints.size()) ? index : -1;
}

void UpgradePopupItemBtn::Update() {
    if (!us) return;
    if (auto* o = deliveringIcon.Get()) o->SetActive(us->deliveryTime.has_value());
    // The blink depends on the current time, so the point is shown again here; UpdateState alone
    // would move it in visible jumps.
    if (const int index = DeliveringIndex(); index >= 0)
        if (auto* point = progressPoints[static_cast<std::size_t>(index)].Get())
            point->Show(Look::delivering, Platform::Time::time());
}

void UpgradePopupItemBtn::SetActive(bool active) {
    if (auto* o = activePane.Get()) o->SetActive(active);
    if (active == selected) return;
    selected = active;
    Platform::RectTransform* body = selfBody.Get();
    if (!body) return;
    // A slide still running would go on writing x against the new one. The new slide starts from
    // wherever the body is now, so a quick reselect does not jump.
    shift.Kill();
    // The tween's callbacks hold a checked reference, not the raw pointer, since the body may be
    // gone before the slide ends.
    const Platform::Ref<Platform::RectTransform> ref(body);
    shift = Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
        [ref](float x) {
            if (auto* b = ref.Get()) b->SetAnchoredPosition({x, b->anchoredPosition().y});
        },
        active ? activeShiftX : 0.0f, shiftDurationAnim);
    Core::Utils::Engine::TweenKeeper::Add(gameObject(), shift);
}

}  // namespace View::Components::UpgradePopup
