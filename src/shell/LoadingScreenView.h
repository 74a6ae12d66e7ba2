#pragma once
// The loading screen as it is drawn: the template "LoadingScreen" (its own canvas at
// the loading screen's order, kept through scene loads) made when the screen shows
// and destroyed when it hides; each frame it shows what LoadingScreen says (the
// label, "P%" and the bar, shown once P > 0). The logo is the edition's: none on the
// web, the desktop store's there, the phone edition's elsewhere.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Slider;
class Text;
class GameObject;
}  // namespace Platform

namespace Core::AppLifetime {

class LoadingScreenView : public Platform::Component {
public:
    static constexpr const char* templatePath = "LoadingScreen";

    Platform::Ref<Platform::GameObject> logoBrindlewoodImg;
    Platform::Ref<Platform::GameObject> logoQuoravelleImg;
    Platform::Ref<Platform::Text> labelTxt;
    Platform::Ref<Platform::Text> progressTxt;
    Platform::Ref<Platform::Slider> progressSlider;

    // Makes LoadingScreen draw through this view from now on.
    static void Install();
    static void Register(Platform::ComponentRegistry& registry);
    // The one shown now, or none.
    static LoadingScreenView* Current();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Core::AppLifetime
