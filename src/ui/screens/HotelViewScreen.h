#pragma once
// The hotel view's HUD between levels ("Screen/HotelViewScreen"): the value panes,
// the chapter's progress, the play button, the side buttons and the fly slots. The
// main controller makes it when a hotel is set up and destroys it when a level starts.

#include "platform/scene/Component.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class ComponentRegistry;
}
namespace Core {
class Main;
}

namespace View::Screen {

class HotelViewScreen : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/HotelViewScreen"};

    // Made from its template and set up for the controller's hotel.
    static HotelViewScreen& Create(Core::Main& main);
    virtual void Init(Core::Main& main);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    Core::Main* main = nullptr;
};

}  // namespace View::Screen
