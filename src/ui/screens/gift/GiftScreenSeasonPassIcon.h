#pragma once
// The season-pass button on the gift screen, the target of season-pass token
// flights: the pass's look (cabaret or halloween) and the time left of its event.
// Nothing below the routines knows the season pass yet, so the icon shows the plain
// look and no timer until it is given one.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}

namespace View::Components {

class GiftScreenSeasonPassIcon : public Platform::Component {
public:
    enum class Look { none, cabaret, halloween };

    Platform::Ref<Platform::Text> timerTxt;
    Platform::Ref<Platform::GameObject> cabaretIcon, halloweenIcon;

    void Init(Core::App& app);
    // The countdown as a short time text; empty once the event has ended.
    void UpdateTimer(const std::string& shortTimeLeft);
    void UpdateIcon(Look look = Look::none);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Components
