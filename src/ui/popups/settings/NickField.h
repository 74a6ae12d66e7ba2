#pragma once
// The profile's nick field: the text typed, shown in its text pane (the placeholder
// while empty), raising onValueChanged for every change the player makes and
// onEndEdit when editing ends. Code sets the text without raising either.

#include <string>

#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Text;
}  // namespace Platform

namespace View::Popups::Settings {

class NickField : public Platform::Component {
public:
    Platform::Ref<Platform::Text> textView, placeholder;
    Platform::Signal<> onValueChanged, onEndEdit;

    const std::string& text() const { return value; }
    void SetTextWithoutNotify(std::string text);
    // The player's input: the whole text after a key press or a paste.
    void Type(std::string text);
    void EndEdit() { onEndEdit.Invoke(); }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void Show();

    std::string value;
};

}  // namespace View::Popups::Settings
