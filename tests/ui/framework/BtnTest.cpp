// The game's buttons through the interface's pointer input: the click sound on the
// press-down (heard through the audio recorder), the action on the completed click,
// gating by the interaction contexts, and the toggle built on a button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Singletons.h"
#include "foundation/engine/Interacts.h"
#include "foundation/engine/InteractsInputGate.h"
#include "platform/input/PointerInput.h"
#include "platform/UiFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/buttons/ToggleBtn.h"

using namespace Platform;
using Core::Components::Basic::Btn;
using Core::Components::Basic::BtnText;
using Core::Components::Basic::ToggleBtn;
using Core::Managers::Audio::Sounds;
using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;

namespace {

// The sound output, the interaction contexts and the singletons are reached through static calls,
// so they outlive one test; SetUp and TearDown put them into a known state around each one. The
// counters belong to the fixture object, which gtest makes anew for every test, but within a test
// all buttons add to the same two.
class BtnTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto output = std::make_unique<AudioRecorder>();
        // The raw pointer has to be taken before the move, which leaves output empty. Audio owns
        // the recorder from then on, so recorder may be used only until another output is set.
        recorder = output.get();
        Audio::SetOutput(std::move(output));
        Sounds::EnableSounds(true);
        Interacts::Clear();
        canvas = &MakeCanvas();
    }
    void TearDown() override {
        Interacts::Clear();
        Core::Utils::Singletons::Reset();
        UiTest::TearDown();
        // The output is replaced last, so the recorder still exists while the singletons and the
        // base fixture are taken down.
        Audio::SetOutput(nullptr);
    }

    // A 200 x 80 button at the centre of the screen that counts what it raises.
    Btn& MakeButton() {
        RectTransform& rect = Child(*canvas, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80});
        rect.gameObject().AddComponent<Image>();
        Btn* button = rect.gameObject().AddComponent<Btn>();
        // The callbacks capture the fixture and count into it; the subscriptions are kept in its
        // vector, so they are still held after a button has been destroyed.
        subscriptions.push_back(button->onClick.Subscribe([this] { ++clicks; }));
        subscriptions.push_back(button->onPointerDown.Subscribe([this] { ++downs; }));
        return *button;
    }
    // The cast is unchecked: c must sit on an object with a RectTransform, as everything made by
    // Child does.
    static Vector2 Centre(const Component& c) { return OnScreen(static_cast<const RectTransform&>(c.transform())).center(); }
    // Pointer 0 goes down and up at the same point with no frame between, so whatever a tap causes
    // must be visible as soon as this returns.
    static void Tap(Vector2 at) {
        UIEventSystem::PointerDown(0, at);
        UIEventSystem::PointerUp(0, at);
    }
    // Counts every matching line since the recorder was last cleared, so the expected numbers add
    // up over a test's taps. The lines are searched for the text, not compared whole.
    int ClickSounds() const {
        return int(std::count_if(recorder->lines().begin(), recorder->lines().end(),
                                 [](const std::string& line) { return line.find("start button_click") != std::string::npos; }));
    }

    AudioRecorder* recorder = nullptr;
    GameObject* canvas = nullptr;
    std::vector<Subscription> subscriptions;
    int clicks = 0, downs = 0;
};

TEST_F(BtnTest, ItPlaysTheSoundAndRaisesItsEventsOnlyWhenItCanInteract) {
    // The works flag covers the press, the click and the submit together, while playSound may
    // silence a button that still acts. That is why the last row expects one click and no sound.
    struct Case {
        const char* what;
        bool interactable;
        bool groupInteractable;
        std::set<InteractContext> disabled;
        std::set<InteractContext> ignored;
        bool playSound;
        bool works;
    };
    const Case cases[] = {
        {"an ordinary button", true, true, {}, {}, true, true},
        {"its interactable flag off", false, true, {}, {}, true, false},
        {"a canvas group above that is not interactable", true, false, {}, {}, true, false},
        {"tutorial off, the button ignores tutorial", true, true, {InteractContext::tutorial}, {InteractContext::tutorial}, true, true},
        {"tutorial off, an ordinary button", true, true, {InteractContext::tutorial}, {}, true, false},
        {"tutorial and app routines off, the button ignores tutorial only", true, true,
         {InteractContext::tutorial, InteractContext::appRoutines}, {InteractContext::tutorial}, true, false},
        {"sound switched off on the button", true, true, {}, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Btn& button = MakeButton();
        button.SetInteractable(c.interactable);
        button.playSound = c.playSound;
        button.ignoreInteractContexts = c.ignored;
        // The group goes on the canvas, which all rows share. It is not removed afterwards but
        // switched back to interactable, so the rows after this one run beneath a group that lets
        // them through.
        if (!c.groupInteractable) canvas->AddComponent<CanvasGroup>()->interactable = false;
        for (InteractContext context : c.disabled) Interacts::Disable(context);
        // Counters and recorder carry over from the row before, and without this reset its taps
        // would be counted again.
        clicks = downs = 0;
        recorder->Clear();

        Tap(Centre(button));
        EXPECT_EQ(downs, c.works ? 1 : 0);
        EXPECT_EQ(clicks, c.works ? 1 : 0);
        EXPECT_EQ(ClickSounds(), c.works && c.playSound ? 1 : 0);
        // Submit takes the path without a pointer and must pass the same checks. For a working
        // button it makes the second click after the tap's first; for a blocked one the count
        // stays 0.
        button.OnSubmit();
        EXPECT_EQ(clicks, c.works ? 2 : 0) << "submit";
        EXPECT_EQ(button.currentSelectionState() == SelectionState::pressed, c.works) << "submit shows it pressed";

        // The contexts and the group are shared state and have to be restored before the next row.
        // The button is destroyed at once because the next one takes the same place on the screen,
        // and two of them would lie under one tap.
        Interacts::Clear();
        if (auto* group = canvas->GetComponent<CanvasGroup>()) group->interactable = true;
        GameObject::DestroyImmediate(&button.gameObject());
    }
}

TEST_F(BtnTest, WithTheGameInputGateALessonsOwnButtonStillWorks) {
    // The game's gate holds the world's taps; the interface's buttons gate themselves.
    Core::Utils::Engine::InteractsInputGate::Install();
    Btn& lesson = MakeButton();
    lesson.AddInteractContextToIgnore(InteractContext::tutorial);
    // Only the ignored context lets the first tap through. Once it is taken off the button's list
    // the same tap is stopped, so the count stays at 1.
    Interacts::Disable(InteractContext::tutorial);
    Tap(Centre(lesson));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ClickSounds(), 1);
    lesson.RemoveInteractContextFromIgnore(InteractContext::tutorial);
    Tap(Centre(lesson));
    EXPECT_EQ(clicks, 1);
    // The gate is static as well and the fixture's teardown does not mention it, so the test that
    // installed it takes it out.
    PointerInput::SetGate(nullptr);
}

TEST_F(BtnTest, AFingerThatSlidesOffHearsTheClickAndNoActionFollows) {
    Btn& button = MakeButton();
    // The second point lies near a corner of the screen, well away from the centred button.
    const Vector2 on = Centre(button), off{20, 20};
    UIEventSystem::PointerDown(0, on);
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(downs, 1);
    UIEventSystem::PointerMove(0, off);
    UIEventSystem::PointerUp(0, off);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ClickSounds(), 1);

    // Every completed tap acts again: the button does not guard against repeats.
    Tap(on);
    Tap(on);
    EXPECT_EQ(clicks, 2);
    // One sound comes from the press that slid off and two from the completed taps, against only
    // two clicks.
    EXPECT_EQ(ClickSounds(), 3);
}

TEST_F(BtnTest, AnInactiveButtonIgnoresPress) {
    Btn& button = MakeButton();
    // Press raises onClick directly, with no pointer event. Both it and OnSubmit must do nothing
    // once the object is inactive, so the count stays at 1.
    button.Press();
    EXPECT_EQ(clicks, 1);
    button.gameObject().SetActive(false);
    button.Press();
    button.OnSubmit();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BtnTest, ALabelledButtonReadsAndWritesItsCaption) {
    RectTransform& rect = Child(*canvas, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80});
    RectTransform& label = Child(rect.gameObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    Text* text = label.gameObject().AddComponent<Text>();
    text->key = "Universal.retry";
    BtnText* button = rect.gameObject().AddComponent<BtnText>();
    // The caption goes through this reference, which has to be set before SetText or text() is
    // used.
    button->buttonText = text;
    button->SetText("Play 12");
    EXPECT_EQ(button->text(), "Play 12");
    EXPECT_TRUE(text->key.empty()) << "a caption from code replaces the template's key";
}

class ToggleBtnTest : public BtnTest {
protected:
    // The toggle sits on an object of its own beside the button and knows it only through selfBtn.
    // The change counter is subscribed before the holder is switched on, so a test that expects
    // one change also shows that start-up raised none.
    ToggleBtn& MakeToggle(bool switchOnClick) {
        Btn& button = MakeButton();
        GameObject& root = button.gameObject();
        on = &Child(root, "On", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}).gameObject();
        off = &Child(root, "Off", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}).gameObject();
        // Built inactive and filled in, as a template is, then switched on.
        GameObject* holder = GameObject::Create("Toggle", &canvas->transform(), TransformKind::rect);
        holder->SetActive(false);
        ToggleBtn* toggle = holder->AddComponent<ToggleBtn>();
        toggle->onBg = on;
        toggle->offBg = off;
        toggle->selfBtn = &button;
        toggle->switchOnClick = switchOnClick;
        subscriptions.push_back(toggle->onChange.Subscribe([this] { ++changes; }));
        // Both backgrounds start visible, so finding just one of them shown afterwards proves that
        // the toggle set them itself.
        on->SetActive(true);
        off->SetActive(true);
        holder->SetActive(true);
        return *toggle;
    }
    // Exactly one background may be on. Needs MakeToggle first, since both pointers are null until
    // then.
    void ExpectShows(bool value) {
        EXPECT_EQ(on->activeSelf(), value);
        EXPECT_EQ(off->activeSelf(), !value);
    }
    GameObject *on = nullptr, *off = nullptr;
    int changes = 0;
};

TEST_F(ToggleBtnTest, AClickFlipsItAndTellsOfTheChange) {
    ToggleBtn& toggle = MakeToggle(true);
    EXPECT_FALSE(toggle.value());
    ExpectShows(false);
    Tap(Centre(*toggle.btn()));
    EXPECT_TRUE(toggle.value());
    ExpectShows(true);
    EXPECT_EQ(changes, 1);

    toggle.SetValue(true);  // the value it has: nothing
    ExpectShows(true);
    toggle.SetValue(false);
    ExpectShows(false);
    EXPECT_EQ(changes, 1) << "setting from code raises nothing";

    // Writing the value directly leaves the backgrounds until the next real change.
    toggle.SetValueField(true);
    ExpectShows(false);
    // The field holds true by now, so this is a real change back to false and not a repeat that
    // would be skipped.
    toggle.SetValue(false);
    ExpectShows(false);
    EXPECT_FALSE(toggle.value());
}

TEST_F(ToggleBtnTest, WithoutSwitchingOnClickAClickOnlyTellsOfIt) {
    ToggleBtn& toggle = MakeToggle(false);
    Tap(Centre(*toggle.btn()));
    EXPECT_FALSE(toggle.value());
    ExpectShows(false);
    // The event is raised although the value stayed false: with switchOnClick off it reports the
    // click and leaves the value to the listener.
    EXPECT_EQ(changes, 1);
}

}  // namespace
