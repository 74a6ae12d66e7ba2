/*
 * Wires the side button's tap to the app routines and keeps a countdown on its label. Init stores
 * the app, subscribes the tap, paints once and starts a loop that repaints every second through
 * the same method. The app must be stored first, since the painting reads the player through it.
 */
#include "ui/screens/hotelview/AdvReelIconBtn.h"

#include <chrono>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "ui/framework/buttons/BtnText.h"

namespace View::Components {

void AdvReelIconBtn::Init(Core::App& owner) {
    app = &owner;
    if (auto* button = mainBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] {
            if (app && app->appRoutines)
                app->appRoutines->OnAdvReelIconBtnClick(tooltipAnchor ? *tooltipAnchor.Get() : transform());
        }));
    // The loop waits a second before its first repaint, so the label is painted here at once.
    UpdateTimer();
    // Destroying the button ends the loop by cancelling its wait; that expected cancellation is
    // not reported.
    UpdateEverySecond().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> AdvReelIconBtn::UpdateEverySecond() {
    // For the button's life: the side-button pass hides and shows it again.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    for (;;) {
        co_await Platform::Delay(1, token);
        UpdateTimer();
    }
}

void AdvReelIconBtn::UpdateTimer() {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    auto* button = mainBtn.Get();
    if (!player || !button || !player->advReel.lastActivation) return;
    // Measured on the server's clock: one hour after activation, 43,200,000 - 3,600,000 leaves
    // 39,600,000 ms. At zero or below, the label gets a fixed text instead of a negative time.
    const int64_t left = player->advReel.lastActivation->unixMillis + reelOpenMillis -
                         Core::Utils::ServerTime::GetTimeUnixMillis();
    button->SetText(left > 0 ? Core::Utils::TimeFormatUtils::GetTimerTextShort(std::chrono::milliseconds(left)) : "");
}

void AdvReelIconBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AdvReelIconBtn>("AdvReelIconBtn")
        .Field("mainBtn", &AdvReelIconBtn::mainBtn)
        .Field("tooltipAnchor", &AdvReelIconBtn::tooltipAnchor);
}

}  // namespace View::Components
