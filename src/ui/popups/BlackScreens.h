#pragma once
// The two full-screen black covers, one instance each for the process: BlackScreen
// (at once, around a full-screen advert; gone with the scene) and FadingBlackScreen
// (fades in over 0.3 s and out over 0.75 s, kept through scene loads, while the player
// moves to another hotel). Show while shown and Hide while hidden do nothing.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
}  // namespace Platform

namespace View::Popups {

class BlackScreen : public Platform::Component {
public:
    static void Show();
    static void Hide();
    static bool IsShown();

    static void Register(Platform::ComponentRegistry& registry);
};

class FadingBlackScreen : public Platform::Component {
public:
    static constexpr float fadeInDuration = 0.3f;
    static constexpr float fadeOutDuration = 0.75f;

    Platform::Ref<Platform::CanvasGroup> selfCanvas;

    static void Show();
    static void Hide();
    static bool IsShown();

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups
