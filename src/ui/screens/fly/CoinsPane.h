#pragma once
// The coins pane: counts the coin of a region (the current hotel's unless told),
// takes the coin groups of the fly hub while it lives (one icon per 10 coins), clicks
// as coins land when its sounds are on, and shows the coins' tooltip when tapped.

#include "platform/reactive/Subscription.h"
#include "ui/screens/fly/AbstractValuePane.h"

namespace Platform {
class CanvasGroup;
}

namespace View::Components {

class CoinImage;

class CoinsPane : public AbstractValuePane {
public:
    static constexpr const char* templatePath = "Components/Panes/CoinsPane";

    bool enableSounds = false;
    Platform::Ref<Core::Components::Basic::Btn> tooltipBtn;
    Platform::Ref<Platform::CanvasGroup> selfGroup;  // screens fade the pane through it
    Platform::Ref<CoinImage> coinIcon;
    // A popup that places the pane may switch the tooltip off.
    bool isTooltipEnabled = true;
    int regionId = 1;

    Model::Players::PlayerItemId playerItemId() const override;
    // The current hotel's region.
    void Init(Core::App& app) override;
    // A given region (the my-hotels screen shows one pane per region).
    void Init(Core::App& app, int region);

    void SetCoinImage(int region);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void InitFlyGroupPaneAnimator() override;
    void OnDestroy() override;

private:
    void ShowTooltip();

    Platform::Subscription landingSound;
};

}  // namespace View::Components
