/*
 * Keeps the clock text in step with the level: Init stores the level and starts a loop that
 * rewrites the text from the time left. The loop only reads that time, so nothing here moves the
 * countdown. A tap on the button takes its own path and opens a tooltip.
 */
#include "ui/screens/level/GameTimer.h"

#include <chrono>
#include <cmath>

#include "foundation/texts/TextId.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "level/runtime/game/Game.h"
#include "platform/async/Waits.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"

namespace View::Components {

void GameTimer::Init(Model::Game::Game& level) {
    game = &level;
    // Set before the loop starts, because RefreshLoop runs only while this reference holds.
    self = this;
    if (btn) clicks = btn->onClick.Subscribe([this]() { ShowTooltip(); });
    RefreshLoop().Forget(Platform::CancelReport::ignore);
}

std::string GameTimer::FormatTimeLeft(float seconds) {
    // Clamped before the conversion: 1.5 s becomes 1500 ms, and -0.3 s becomes 0.
    const auto millis = static_cast<int64_t>(std::floor(std::max(0.0f, seconds) * 1000));
    return Core::Utils::TimeFormatUtils::FormatMinSec(std::chrono::milliseconds(millis));
}

void GameTimer::UpdateTimerText() {
    if (!game || !timeTxt) return;
    timeTxt->SetText(FormatTimeLeft(game->time.levelTimeLeft));
}

Platform::Task<void> GameTimer::RefreshLoop() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    while (self) {
        UpdateTimerText();
        // The destroy token ties the wait to the object's life; Init ignores the cancel report.
        co_await Platform::Delay(refreshSeconds, token);
    }
}

void GameTimer::ShowTooltip() {
    using namespace Core::UI::Pref::Tooltips;
    FlexibleTooltipData data;
    data.arrowDirection = TooltipArrowDirection::Top;
    data.showArrow = false;
    auto* source = dynamic_cast<Platform::RectTransform*>(&transform());
    if (!source) return;
    if (auto* tooltip = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(*source, data))
        tooltip->Init(Core::Nls::TextId::Tooltips_levelTimer.GetText(), tooltipSeconds).ShowTooltip();
}

}  // namespace View::Components
