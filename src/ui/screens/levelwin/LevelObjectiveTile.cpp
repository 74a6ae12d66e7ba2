/*
 * Draws one reward line of the win screen from what its owner sets: the dimming, the two numbers
 * and the tooltip text come first, and SetCoinsVisible then hides or reveals the coin number.
 * References are tested before use, so a template may leave parts out. A click on the tooltip
 * button ends in ShowTooltip, which reads the text and arrow direction set last.
 */
#include "ui/screens/levelwin/LevelObjectiveTile.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/levelwin/PlayEffectOnce.h"

namespace View::Screen::LevelWin {

using Core::UI::Pref::Tooltips::TooltipArrowDirection;

void LevelObjectiveTile::Awake() {
    if (auto* button = tooltipBtn.Get()) tooltipClick = button->onClick.Subscribe([this] { ShowTooltip(); });
}

// A tile that paid nothing is dimmed but keeps its count and its coins (0), so that
// every tile still says what it stands for.
void LevelObjectiveTile::SetEnabled(Core::App& app, bool enabled) {
    if (auto* group = selfGroup.Get()) group->alpha = enabled ? 1.0f : disabledAlpha;
    // A dimmed tile's button is turned off too, so its tooltip is not offered by a click.
    if (auto* button = tooltipBtn.Get()) button->SetInteractable(enabled);
    if (auto* panel = coinsPanel.Get()) panel->SetActive(true);
    if (auto* coin = coinIcon.Get()) coin->SetImage(app);
    if (auto* panel = progressPanel.Get()) panel->SetActive(true);
}

// The number is kept as well as drawn: LevelWinScreen reads coinsCount back to build its running
// total, and a tile at 0 is skipped by the count.
void LevelObjectiveTile::SetCoinsCount(int32_t count) {
    coinsCount = count;
    if (auto* text = coinsTxt.Get()) text->SetText(std::to_string(count));
}

void LevelObjectiveTile::SetProgressCount(int32_t count) {
    if (auto* text = progressTxt.Get()) text->SetText(std::to_string(count));
}

// Only the number is switched here; the coins panel and its icon stay as SetEnabled left them.
void LevelObjectiveTile::SetCoinsVisible(bool visible, bool showConfetti) {
    if (auto* text = coinsTxt.Get()) text->gameObject().SetActive(visible);
    Platform::GameObject* fx = confettiFx.Get();
    // Without an effect object there is no confetti sound either, since the two go together.
    if (!fx) return;
    if (!showConfetti) {
        fx->SetActive(false);
        return;
    }
    PlayEffectOnce(*fx);
    Core::Managers::Audio::Sounds::PlayLevelWinConfetti();
}

LevelObjectiveTile& LevelObjectiveTile::SetTooltipText(std::string text) {
    tooltipTxt = std::move(text);
    return *this;
}

LevelObjectiveTile& LevelObjectiveTile::SetTooltipArrowDirection(TooltipArrowDirection direction) {
    tooltipArrowDirection = direction;
    return *this;
}

void LevelObjectiveTile::ShowTooltip() {
    auto* source = dynamic_cast<Platform::RectTransform*>(&transform());
    // A tile with no text, or one whose transform is not a RectTransform, opens nothing.
    if (tooltipTxt.empty() || !source) return;
    Core::UI::Pref::Tooltips::FlexibleTooltipData data;
    data.arrowDirection = tooltipArrowDirection;
    data.showArrow = false;
    // The result can be null, in which case there is no new tooltip to fill.
    if (auto* tooltip = Core::UI::Pref::Tooltips::FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<
            Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip>(*source, data))
        tooltip->Init(tooltipTxt, tooltipSeconds).ShowTooltip();
}

void LevelObjectiveTile::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LevelObjectiveTile>("LevelObjectiveTile")
        .Field("selfGroup", &LevelObjectiveTile::selfGroup)
        .Field("tooltipBtn", &LevelObjectiveTile::tooltipBtn)
        .Field("progressPanel", &LevelObjectiveTile::progressPanel)
        .Field("progressTxt", &LevelObjectiveTile::progressTxt)
        .Field("coinsPanel", &LevelObjectiveTile::coinsPanel)
        .Field("coinsTxt", &LevelObjectiveTile::coinsTxt)
        .Field("coinIcon", &LevelObjectiveTile::coinIcon)
        .Field("confettiFx", &LevelObjectiveTile::confettiFx);
}

}  // namespace View::Screen::LevelWin
