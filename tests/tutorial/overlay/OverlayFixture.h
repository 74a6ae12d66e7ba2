/*
 * Builds what a tutorial overlay test stands on and takes it down again: design tables, texts,
 * template components, a canvas and two event handlers that write into one journal. A test places
 * elements on the canvas, shows an overlay, acts through taps, pumps frames and then reads the
 * journal, the task or the overlay's parts. Element needs the canvas made in SetUp, so it can't be
 * called earlier. The overlay is a single shared instance, which is why TearDown destroys it
 * before the next test.
 */
#pragma once
// The tutorial overlay made from its shipped template over a 1280 x 720 screen canvas,
// with English texts, elements to highlight on that canvas, a journal of the overlay's
// enter and exit events and taps through the interface's real input. Frames are 1/100 s.

#include <memory>
#include <string>
#include <vector>

#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/Singletons.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/NLS.h"
#include "platform/UiFixture.h"
#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UITemplates.h"
#include "scene/tutorial/HighlightElementId.h"
#include "tutorial/highlights/HighlightArea.h"
#include "tutorial/highlights/HighlightsOverlay.h"
#include "tutorial/overlay/TutorialKitComponents.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "ui/framework/tasks/UITask.h"

namespace TutorialKit = View::Components::TutorialKit;

class OverlayTest : public UiTest {
protected:
    using Enter = Model::GameEvents::Events::TutorialOverlayEnterEvent;
    using Exit = Model::GameEvents::Events::TutorialOverlayExitEvent;

    void SetUp() override {
        UiTest::SetUp();
        using Model::GameData::TableSource;
        TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
        Model::GameData::DesignTables::Init();
        Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
        TutorialKit::RegisterTutorialKitComponents(Platform::UITemplates::registry());
        Platform::Screen::SetSize(1280, 720);
        // Frame counts in the tests depend on this step: Settle's 100 frames come to 100 x 0.01 =
        // 1 s, and a different step would stretch or shorten those waits.
        pump.SetStep(0.01f);
        canvas = &MakeCanvas("Hud");
        auto* scaler = canvas->AddComponent<Platform::CanvasScaler>();
        // The reference equals the screen size, so a canvas unit is one pixel: an element at x =
        // 200 has its centre at 640 + 200 = 840 on the screen.
        scaler->referenceResolution = {1280, 720};
        Platform::Canvas::ForceUpdateCanvases();
        // Both handlers capture this fixture, so their ids are kept and TearDown must remove them
        // before the journal goes.
        enters = Model::GameEvents::GameEvents<Enter>::Add([this](const Enter& ev) {
            journal.push_back("enter " + Describe(ev.options.get()));
        });
        exits = Model::GameEvents::GameEvents<Exit>::Add([this](const Exit& ev) {
            journal.push_back("exit " + Describe(ev.options.get()));
        });
    }
    // The handlers go first, so an exit event raised while the overlay is destroyed can't add to
    // the journal; the base fixture, set up first, is taken down last.
    void TearDown() override {
        Model::GameEvents::GameEvents<Enter>::Remove(enters);
        Model::GameEvents::GameEvents<Exit>::Remove(exits);
        TutorialKit::TutorialOverlay::Destroy();
        Core::Utils::Singletons::Reset();
        Platform::FrameLoop::Reset();
        Platform::UITemplates::Unload();
        UiTest::TearDown();
    }

    // Turns options into a journal word: "none" for a null pointer, "silent" for no message, a
    // literal text as it is, and otherwise the key, untranslated. The null and empty checks must
    // come before the dereferences.
    static std::string Describe(const TutorialKit::TutorialOverlayOptions* options) {
        if (!options) return "none";
        if (!options->message) return "silent";
        if (const auto* literal = std::get_if<std::string>(&*options->message)) return *literal;
        return std::string(std::get<Core::Nls::TextId0>(*options->message).key);
    }

    // A marked element of the given size, its centre at (x, y) from the screen's middle.
    TutorialKit::HighlightElementId& Element(View::Components::HighlightElemId id, Platform::Vector2 at,
                                             Platform::Vector2 size = {80, 60}) {
        auto& rect = Child(*canvas, "Element" + std::to_string(int(id)), {0.5f, 0.5f}, {0.5f, 0.5f},
                           {0.5f, 0.5f}, size, at);
        auto* mark = rect.gameObject().AddComponent<TutorialKit::HighlightElementId>();
        mark->SetId(id);
        // The component was added before its id was set; switching the object off and on runs its
        // enabling again with the id in place.
        mark->gameObject().SetActive(false);
        mark->gameObject().SetActive(true);
        return *mark;
    }

    TutorialKit::TutorialOverlay& overlay() { return TutorialKit::TutorialOverlay::instance(); }
    TutorialKit::HighlightsOverlay& layer() { return *overlay().highlights; }
    TutorialKit::HighlightArea& area(int i) { return *layer().areas[i]; }

    static Platform::Vector2 Centre(const Platform::RectTransform& rect) {
        Platform::Rect r = OnScreen(rect);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Press and release land on one point with no frame between them, so a test pumps a frame
    // before it looks for what follows from the tap.
    static void Tap(Platform::Vector2 at) {
        Platform::UIEventSystem::PointerDown(0, at);
        Platform::UIEventSystem::PointerUp(0, at);
    }
    // A tap on the shade, away from every element.
    static void TapShade() { Tap({20, 20}); }

    // A second of frames: what a fade-in, or a fade-out, and the waits around them take.
    void Settle() { pump.Frames(100); }

    Platform::GameObject* canvas = nullptr;
    std::vector<std::string> journal;
    Model::GameEvents::GameEvents<Enter>::HandlerId enters = 0, exits = 0;
};
