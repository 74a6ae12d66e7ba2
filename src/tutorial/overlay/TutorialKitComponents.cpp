/*
 * Registers the overlay's component kinds in one call that can be repeated on the same registry.
 */
#include "tutorial/overlay/TutorialKitComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "scene/tutorial/HighlightElementId.h"
#include "tutorial/highlights/HighlightArea.h"
#include "tutorial/highlights/HighlightsOverlay.h"
#include "tutorial/highlights/PointerBob.h"
#include "tutorial/highlights/ShadingImage.h"
#include "tutorial/overlay/MessageBalloon.h"
#include "tutorial/overlay/MessageLayer.h"
#include "tutorial/overlay/MessagePanel.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "ui/framework/FrameworkComponents.h"

namespace View::Components::TutorialKit {

void RegisterTutorialKitComponents(Platform::ComponentRegistry& registry) {
    // Runs on every call, ahead of the check below.
    Core::UI::RegisterFrameworkComponents(registry);
    // TutorialOverlay is registered last, so finding it means that the kinds before it are there
    // too.
    if (registry.Find("TutorialOverlay")) return;
    // Checked on its own because the scene's elements use this kind too and it may already be
    // registered.
    if (!registry.Find("HighlightElementId")) HighlightElementId::Register(registry);
    registry.Add<ShadingImage>("ShadingImage").Extends<Platform::Graphic>();
    HighlightArea::Register(registry);
    HighlightsOverlay::Register(registry);
    PointerBob::Register(registry);
    MessageBalloon::Register(registry);
    MessagePanel::Register(registry);
    MessageLayer::Register(registry);
    TutorialOverlay::Register(registry);
}

}  // namespace View::Components::TutorialKit
