#pragma once
// A text holder of a pane that is not a button.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Text;
}

namespace Core::Components::Basic {

class PaneText : public Platform::Component {
public:
    Platform::Ref<Platform::Text> paneText;

    std::string text() const;
    void SetText(std::string value);
};

}  // namespace Core::Components::Basic
