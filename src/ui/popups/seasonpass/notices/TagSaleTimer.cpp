/*
 * Runs the double win's tag: Init stores the controller and the callback, wires the tap, shows the
 * time left and starts a loop that refreshes it every second. UpdateTimer reads the start date
 * from the controller on each tick, so a changed start shows at the next one. The bank slot has no
 * behaviour here beyond registering its fields.
 */
#include "ui/popups/seasonpass/notices/TagSaleTimer.h"

#include <string>

#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/seasonpass/offers/OfferCountdown.h"

namespace Core::AppModule::Happenings::SeasonPass::View {

void TagSaleTimer::Init(Core::App&, SeasonPassCtl& controller, std::function<void()> openDoubleWinPopup) {
    ctl = &controller;
    openPopup = std::move(openDoubleWinPopup);
    if (auto* button = mainBtn.Get())
        clicks += button->onClick.Subscribe([this] {
            // Calling an empty std::function would throw, so a tag set up without a callback
            // ignores the tap.
            if (openPopup) openPopup();
        });
    // The loop's first update comes only after a second, so the label is filled here first.
    UpdateTimer();
    UpdateEverySecond().Forget(Platform::CancelReport::ignore);
}

void TagSaleTimer::UpdateTimer() {
    Platform::Text* text = timerTxt.Get();
    if (!text || !ctl) return;
    const auto& ah = ctl->ah();
    // The start date is optional; the dereference below depends on this check.
    if (!ah || !ah->state || !ah->state->seasonPass.values.doubleWinLastStartDate) return;
    // The window adds 172,800,000 ms: a start at 1,000,000,000,000 ends at 1,000,172,800,000.
    text->SetText(::View::Popups::SeasonPass::CountdownText(
        *ah->state->seasonPass.values.doubleWinLastStartDate + doubleWinMillis, Core::Utils::ServerTime::GetTimeUnixMillis()));
}

Platform::Task<void> TagSaleTimer::UpdateEverySecond() {
    // Cancelling this token, on the object's destruction, is the only way out of the loop.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    for (;;) {
        co_await Platform::Delay(1, token);
        UpdateTimer();
    }
}

void TagSaleTimer::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TagSaleTimer>("TagSaleTimer")
        .Field("mainBtn", &TagSaleTimer::mainBtn)
        .Field("timerTxt", &TagSaleTimer::timerTxt);
}

void SeasonPassBankSlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassBankSlot>("SeasonPassBankSlot")
        .Field("titleTxt", &SeasonPassBankSlot::titleTxt)
        .Field("priceTxt", &SeasonPassBankSlot::priceTxt)
        .Field("saleValueTxt", &SeasonPassBankSlot::saleValueTxt)
        .Field("saleSticker", &SeasonPassBankSlot::saleSticker)
        .Field("actionBtn", &SeasonPassBankSlot::actionBtn);
}

}  // namespace Core::AppModule::Happenings::SeasonPass::View
