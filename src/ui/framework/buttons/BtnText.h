#pragma once
// A button with a label, the usual holder of a screen's localised caption.

#include <string>

#include "platform/scene/Ref.h"
#include "ui/framework/buttons/Btn.h"

namespace Platform {
class Text;
}

namespace Core::Components::Basic {

class BtnText : public Btn {
public:
    Platform::Ref<Platform::Text> buttonText;

    // The label's text (empty without a label); setting it without a label does nothing.
    std::string text() const;
    void SetText(std::string value);
};

}  // namespace Core::Components::Basic
