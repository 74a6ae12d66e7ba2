/*
 * Draws the reel's slots and their numbered indicators on the slider. The popup pushes a state
 * into both through Init, and neither reads the player's progress itself. Filling is one-way for
 * an indicator: Init shows an already received slot as filled, PlayChange animates the moment of
 * receiving, and nothing here empties it again.
 */
#include "ui/popups/adreel/AdvReelSlot.h"

#include <fmt/format.h>

#include "common/App.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/screens/fly/CoinImage.h"

namespace View::Popups::AdvReel {
namespace {

void Show(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void AdvReelSlot::Init(Core::App& owner, AdvReelSlotState slotState, AdvReelSlotType slotType,
                       std::optional<int32_t> slotCount) {
    app = &owner;
    state = slotState;
    type = slotType;
    count = slotCount;
    Refresh();
}

// Sets each object both on and off, so a slot can be redrawn in any state. This also switches the
// particle back off once the slot is no longer current.
void AdvReelSlot::Refresh() {
    Show(chestImage, type == AdvReelSlotType::chest);
    Show(gemImage, type == AdvReelSlotType::gems);
    if (auto* coin = coinImage.Get()) {
        coin->gameObject().SetActive(type == AdvReelSlotType::coins);
        if (type == AdvReelSlotType::coins && app && app->shortcuts) coin->SetImage(app->shortcuts->hotelCoin());
    }
    if (auto* t = text.Get())
        t->SetText(type == AdvReelSlotType::chest ? std::string("x1") : fmt::format("x{0}", count.value_or(0)));
    Show(particle, state == AdvReelSlotState::current);
    Show(checkMark, state == AdvReelSlotState::received);
    Show(receivedStateObject, state == AdvReelSlotState::received);
}

void AdvReelSlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AdvReelSlot>("AdvReelSlot")
        .Field("gemImage", &AdvReelSlot::gemImage)
        .Field("chestImage", &AdvReelSlot::chestImage)
        .Field("coinImage", &AdvReelSlot::coinImage)
        .Field("text", &AdvReelSlot::text)
        .Field("particle", &AdvReelSlot::particle)
        .Field("receivedStateObject", &AdvReelSlot::receivedStateObject)
        .Field("checkMark", &AdvReelSlot::checkMark)
        .Field("reward", &AdvReelSlot::reward)
        .Field("animator", &AdvReelSlot::animator);
}

void AdvReelSliderIndicator::Init(AdvReelSlotState slotState, int32_t number) {
    if (auto* t = indicatorText.Get()) t->SetText(std::to_string(number));
    // Other states leave the objects as they are, so an indicator's empty look comes from its
    // template.
    if (slotState != AdvReelSlotState::received) return;
    Show(filledObj, true);
    Show(emptyObj, false);
    // Triggers are set only on an active animator, here and in PlayChange.
    if (auto* a = animator.Get(); a && a->gameObject().activeInHierarchy()) a->SetTrigger(valueTrigger);
}

// Returns how long the caller should wait for the animation, 0 when none can play. The filled look
// is set either way.
float AdvReelSliderIndicator::PlayChange() {
    Show(filledObj, true);
    Show(emptyObj, false);
    auto* a = animator.Get();
    if (!a || !a->gameObject().activeInHierarchy()) return 0;
    a->SetTrigger(changeTrigger);
    return a->GetCurrentAnimatorStateInfo().length;
}

bool AdvReelSliderIndicator::filled() const {
    const auto* f = filledObj.Get();
    return f && f->activeSelf();
}

void AdvReelSliderIndicator::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AdvReelSliderIndicator>("AdvReelSliderIndicator")
        .Field("indicatorText", &AdvReelSliderIndicator::indicatorText)
        .Field("animator", &AdvReelSliderIndicator::animator)
        .Field("emptyObj", &AdvReelSliderIndicator::emptyObj)
        .Field("filledObj", &AdvReelSliderIndicator::filledObj);
}

}  // namespace View::Popups::AdvReel
