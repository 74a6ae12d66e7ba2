#pragma once
// One language of the language popup: its button, the mark of the chosen language and
// its code as the template names it ("en", "ru", ...).

#include <optional>
#include <string>

#include "foundation/texts/Lang.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
}  // namespace Platform

namespace View::Popups::Settings {

class LanguageIcon : public Platform::Component {
public:
    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Platform::GameObject> chosenIcon;
    std::string langCode;
    Platform::Signal<Core::Nls::Lang> onClick;

    // None for a code that is no language of the game.
    std::optional<Core::Nls::Lang> lang() const { return Core::Nls::ParseLang(langCode); }
    void SetChosen(bool chosen);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
};

}  // namespace View::Popups::Settings
