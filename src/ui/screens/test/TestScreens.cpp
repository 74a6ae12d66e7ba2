/*
 * Runs two plain screens that close on a tap, and registers their kinds and authored fields. Each
 * screen's Awake goes through the same helper and keeps the subscription it returns, so the click
 * handler is held by the very object it captures. The safe-area screen also rewrites its text on
 * each Update from the current screen metrics.
 */
#include "ui/screens/test/TestScreens.h"

#include <fmt/format.h>

#include "platform/camera/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Screen::Test {

namespace {

// The button removes the screen's object.
Platform::Subscription CloseOnClick(Platform::Component& screen, Core::Components::Basic::Btn* button) {
    // Without a button the screen gets an empty subscription: it still wakes, but has no tap to
    // close it.
    if (!button) return {};
    return button->onClick.Subscribe([&screen] { Platform::GameObject::Destroy(&screen.gameObject()); });
}

}  // namespace

void SafeAreaTestScreen::Awake() { clicks = CloseOnClick(*this, selfBtn.Get()); }

void TransparencyTestScreen::Awake() { clicks = CloseOnClick(*this, selfBtn.Get()); }

std::string SafeAreaTestScreen::InfoText(int width, int height, Platform::Rect safeArea) {
    // The safe area is written as its origin and then its size, not as two corners.
    return fmt::format("Screen Resolution: {0},{1}\n", width, height) +
           fmt::format("SafeArea: {0},{1}, {2},{3}", safeArea.x, safeArea.y, safeArea.width, safeArea.height);
}

void SafeAreaTestScreen::Update() {
    if (auto* text = infoTxt.Get())
        text->SetText(InfoText(Platform::Screen::width(), Platform::Screen::height(), Platform::Screen::safeArea()));
}

void SafeAreaTestScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SafeAreaTestScreen>("SafeAreaTestScreen")
        .Field("selfBtn", &SafeAreaTestScreen::selfBtn)
        .Field("infoTxt", &SafeAreaTestScreen::infoTxt);
}

void TransparencyTestScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TransparencyTestScreen>("TransparencyTestScreen").Field("selfBtn", &TransparencyTestScreen::selfBtn);
}

void RegisterTestScreenComponents(Platform::ComponentRegistry& registry) {
    SafeAreaTestScreen::Register(registry);
    TransparencyTestScreen::Register(registry);
}

}  // namespace View::Screen::Test
