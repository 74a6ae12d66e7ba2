#pragma once
// A main controller for showing and measuring the HUD without the shell (the developer
// tool's pictures, benchmarks): it holds an application record with a player of its
// own and a UI task queue; the level road and the hotel switch do nothing (IdleMain).

#include <memory>
#include <string>

#include "ui/screens/IdleMain.h"
#include "platform/scene/Ref.h"

namespace Model::Players {
class Player;
}
namespace Core::AppLifetime {
class AppProxyImpl;
}
namespace Core::UI {
class UITaskManagerImpl;
}

namespace View::Screen {

class PreviewMain final : public IdleMain {
public:
    // A new player, in the given hotel at the given level (the hotels before it open).
    explicit PreviewMain(int32_t hotelId = 1, int32_t level = 1);
    ~PreviewMain() override;

    Model::Players::Player& player() const { return *previewPlayer; }

    Platform::GameObject& sceneObject() const override;
    Core::App& app() const override { return *record; }
    Core::UI::UITaskManager& taskManager() const override;

private:
    std::shared_ptr<Core::App> record;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy;
    std::shared_ptr<Model::Players::Player> previewPlayer;
    std::unique_ptr<Core::UI::UITaskManagerImpl> queue;
    Platform::Ref<Platform::GameObject> holder;
};

}  // namespace View::Screen
