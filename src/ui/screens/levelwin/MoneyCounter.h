#pragma once
// The big number of the level-win screen: the coins counted so far, counted up over a
// time that grows with the chunk, and its tooltip that follows the number.

#include <cstdint>
#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace Platform {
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

class MoneyCounter : public Platform::Component {
public:
    static constexpr float coinsPerSecond = 200;
    static constexpr float minCountSeconds = 0.75f;
    static constexpr float maxCountSeconds = 3.0f;
    static constexpr float tooltipSeconds = 5;

    Platform::Ref<Platform::Text> moneyTxt;
    Platform::Ref<Core::Components::Basic::Btn> tooltipBtn;
    Platform::Ref<View::Components::CoinImage> coinImage;
    int32_t value = 0;
    Platform::ReactiveProperty<std::string> tooltipTxt{""};

    // How long a count of delta coins takes: delta / 200 s, from 0.75 s to 3 s.
    static float EvalTime(int32_t delta);

    // Shows the current hotel's coin.
    void Init(Core::App& app);
    void SetValue(int32_t toValue);
    // From the shown value to toValue over the duration, kept with the counter.
    Platform::Sequence SetValueAnimated(int32_t toValue, float duration);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void ShowTooltip();
    Platform::Subscription tooltipClick;
};

}  // namespace View::Screen::LevelWin
