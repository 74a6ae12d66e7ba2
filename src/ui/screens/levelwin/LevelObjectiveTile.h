#pragma once
// One reward line of the level-win screen: a goal met (likes, smiles, rooms) or a
// restriction kept, with what it paid, dimmed when the level had none of it.

#include <cstdint>
#include <string>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/tooltips/FlexibleTooltipData.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace View::Components {
class CoinImage;
}

namespace View::Screen::LevelWin {

class LevelObjectiveTile : public Platform::Component {
public:
    static constexpr float disabledAlpha = 0.4f;
    static constexpr float tooltipSeconds = 5;

    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Core::Components::Basic::Btn> tooltipBtn;
    Platform::Ref<Platform::GameObject> progressPanel;  // optional
    Platform::Ref<Platform::Text> progressTxt;          // optional
    Platform::Ref<Platform::GameObject> coinsPanel;     // optional
    Platform::Ref<Platform::Text> coinsTxt;
    Platform::Ref<View::Components::CoinImage> coinIcon;  // optional
    Platform::Ref<Platform::GameObject> confettiFx;  // optional
    int32_t coinsCount = 0;
    std::string tooltipTxt;
    Core::UI::Pref::Tooltips::TooltipArrowDirection tooltipArrowDirection =
        Core::UI::Pref::Tooltips::TooltipArrowDirection::Top;

    void SetEnabled(Core::App& app, bool enabled);
    void SetCoinsCount(int32_t count);
    void SetProgressCount(int32_t count);
    // Shows or hides the coins' number; the confetti plays once when asked.
    void SetCoinsVisible(bool visible, bool showConfetti);
    LevelObjectiveTile& SetTooltipText(std::string text);
    LevelObjectiveTile& SetTooltipArrowDirection(Core::UI::Pref::Tooltips::TooltipArrowDirection direction);
    // A flexible text tooltip at the tile (closing the others, or this one when open).
    void ShowTooltip();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    Platform::Subscription tooltipClick;
};

}  // namespace View::Screen::LevelWin
