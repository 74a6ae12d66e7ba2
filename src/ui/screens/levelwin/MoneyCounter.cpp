/*
 * Shows a coin amount and counts it up over time. SetValue is the one place where the number
 * changes, keeping the stored value, the drawn text and the tooltip text in step, and
 * SetValueAnimated calls it for its steps. The win screen reads value to work out how much is
 * still to be counted.
 */
#include "ui/screens/levelwin/MoneyCounter.h"

#include <algorithm>
#include <string>

#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/screens/fly/CoinImage.h"

namespace View::Screen::LevelWin {

// The time grows with the amount at coinsPerSecond, but is held between minCountSeconds and
// maxCountSeconds, so small chunks stay visible and large ones do not drag.
float MoneyCounter::EvalTime(int32_t delta) {
    return std::clamp(static_cast<float>(delta) / coinsPerSecond, minCountSeconds, maxCountSeconds);
}

void MoneyCounter::Awake() {
    if (auto* button = tooltipBtn.Get()) tooltipClick = button->onClick.Subscribe([this] { ShowTooltip(); });
}

void MoneyCounter::Init(Core::App& app) {
    if (auto* coin = coinImage.Get()) coin->SetImage(app);
}

void MoneyCounter::SetValue(int32_t toValue) {
    value = toValue;
    if (auto* text = moneyTxt.Get()) text->SetText(std::to_string(toValue));
    // Notifies even when the text is unchanged.
    tooltipTxt.SetValueAndForceNotify(Core::Nls::TextId::Tooltips_coinsLevelWinPopup.GetText(toValue));
}

Platform::Sequence MoneyCounter::SetValueAnimated(int32_t toValue, float duration) {
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(*this);
    Platform::Ref<MoneyCounter> self(this);
    // Read when the sequence is built, not when it plays, so a SetValue made in between is
    // overwritten by the first callback.
    const int32_t from = value;
    sequence.AppendCallback([self, from] {
        if (auto* counter = self.Get()) counter->SetValue(from);
    });
    sequence.Append(Platform::TweenManager::Main().FromTo<float>(
        static_cast<float>(from), static_cast<float>(toValue), duration, [self](float shown) {
            // The cast drops the fraction, so 12.9 shows as 12.
            if (auto* counter = self.Get()) counter->SetValue(static_cast<int32_t>(shown));
        }));
    // Sets the exact end value, whatever the last rounded step was.
    sequence.AppendCallback([self, toValue] {
        if (auto* counter = self.Get()) counter->SetValue(toValue);
    });
    return sequence;
}

void MoneyCounter::ShowTooltip() {
    auto* source = dynamic_cast<Platform::RectTransform*>(&transform());
    if (!source) return;
    Core::UI::Pref::Tooltips::FlexibleTooltipData data;
    data.arrowDirection = Core::UI::Pref::Tooltips::TooltipArrowDirection::Bottom;
    // The tooltip gets the observable text and not a fixed string, unlike the one on a reward
    // tile.
    if (auto* tooltip = Core::UI::Pref::Tooltips::FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<
            Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip>(*source, data))
        tooltip->Init(tooltipTxt.AsReadOnly(), tooltipSeconds).ShowTooltip();
}

void MoneyCounter::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MoneyCounter>("MoneyCounter")
        .Field("moneyTxt", &MoneyCounter::moneyTxt)
        .Field("tooltipBtn", &MoneyCounter::tooltipBtn)
        .Field("coinImage", &MoneyCounter::coinImage);
}

}  // namespace View::Screen::LevelWin
