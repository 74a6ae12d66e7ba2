#pragma once
// Two developer screens the admin panel's popups tab opens over the game:
// SafeAreaTestScreen writes the screen's resolution and the platform's own safe area
// (not the effective one of the safe-area proxy) every frame; TransparencyTestScreen
// shows its template's content and nothing else. A tap on either screen's button
// removes the screen at once (no animation, no UI task).

#include <string>

#include "platform/math/Vector.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class ComponentRegistry;
class Text;
}  // namespace Platform
namespace Core::Components::Basic {
class Btn;
}

namespace View::Screen::Test {

class SafeAreaTestScreen final : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/Test/SafeAreaTestScreen"};

    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Platform::Text> infoTxt;

    void Awake() override;
    void Update() override;
    // "Screen Resolution: W,H\nSafeArea: X,Y, W,H".
    static std::string InfoText(int width, int height, Platform::Rect safeArea);

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Subscription clicks;
};

class TransparencyTestScreen final : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/Test/TransparencyTestScreen"};

    Platform::Ref<Core::Components::Basic::Btn> selfBtn;

    void Awake() override;

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Subscription clicks;
};

// Both screens' kinds, for their templates.
void RegisterTestScreenComponents(Platform::ComponentRegistry& registry);

}  // namespace View::Screen::Test
