#pragma once
// The level clock of the in-level screen: the time left as "MM:SS", refreshed every
// 0.2 s; a tap shows what it counts.

#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Text;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Model::Game {
class Game;
}

namespace View::Components {

class GameTimer : public Platform::Component {
public:
    static constexpr float refreshSeconds = 0.2f;
    static constexpr float tooltipSeconds = 5;

    Platform::Ref<Platform::Text> timeTxt;
    Platform::Ref<Core::Components::Basic::Btn> btn;

    void Init(Model::Game::Game& game);
    void UpdateTimerText();

    // "01:05" for 65.4 s; never below "00:00".
    static std::string FormatTimeLeft(float seconds);

private:
    Model::Game::Game* game = nullptr;
    Platform::Ref<GameTimer> self;
    Platform::Subscription clicks;

    void ShowTooltip();
    Platform::Task<void> RefreshLoop();
};

}  // namespace View::Components
