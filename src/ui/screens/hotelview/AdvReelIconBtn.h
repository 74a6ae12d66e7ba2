#pragma once
// The ad reel's side button: opens the reel (or names the hotel it runs in) and counts
// down the time the current reel stays open.

#include <cstdint>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Transform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
}

namespace View::Components {

class AdvReelIconBtn : public Platform::Component {
public:
    // How long a reel stays open after its activation.
    static constexpr int64_t reelOpenMillis = 12LL * 60 * 60 * 1000;

    Platform::Ref<Core::Components::Basic::BtnText> mainBtn;
    Platform::Ref<Platform::Transform> tooltipAnchor;

    void Init(Core::App& app);
    // The countdown to the reel's end; a reel never activated keeps the template's text.
    void UpdateTimer();

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> UpdateEverySecond();

    Core::App* app = nullptr;
};

}  // namespace View::Components
