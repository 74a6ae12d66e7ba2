/*
 * Gives the popup tests a fixture that points shared services at recorders, and popup classes
 * whose steps a test can watch or steer. SetUp registers the classes by name and puts the fixtures
 * folder in front of the search path, so that popups created by type can find their test
 * templates. Sounds and task errors are collected for the tests to read. TearDown takes these
 * arrangements down again, starting with the error handler, which refers to the fixture. A plain
 * popup uses no template, and the test itself calls its steps in order.
 */
#pragma once
// Popups for the framework's tests: a plain popup driven by hand (its hide animation
// waits until the test ends it), and a wrapped test popup whose work can be made to
// fail. The templates under fixtures/ are found before the game's resources.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Singletons.h"
#include "platform/UiFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UITemplates.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/popups/AnimatedPopup.h"
#include "ui/framework/popups/NotificationWrapper.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/framework/popups/SimpleWrapper.h"
#include "ui/framework/tasks/UITaskErrors.h"

// pendingHide is filled only when the hide animation starts, so call it after HideAndClose on a
// popup that is not shaded. Until it is called the popup stays in finishing.
class PlainPopup : public Core::UI::Pref::BasePopup {
public:
    using BasePopup::Initialized;
    // The hide animation's end, kept until the test runs it.
    Done pendingHide;

protected:
    void InitBindings() override {
        // The popup is hidden at once, but its completion callback is stored instead of called,
        // which lets a test look at the state between the two.
        hideAnim = [this](BasePopup& popup, Done done) {
            popup.HideRaw();
            pendingHide = std::move(done);
        };
    }
};

class TestPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Fixtures/TestPopup"};
    using BasePopup::Initialized;
    std::function<void()> beforeFirstShow;

protected:
    void BeforeFirstShow() override {
        // The hook is optional, and calling an empty std::function would throw and look like a
        // failure of the popup.
        if (beforeFirstShow) beforeFirstShow();
    }
};

class TestNotification : public Core::UI::Pref::WrappedNotification {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Fixtures/TestNotification"};
    using BasePopup::Initialized;
};

class TestFlyer : public Core::UI::Pref::WrappedSimple {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Fixtures/TestFlyer"};
    using BasePopup::Initialized;
    int commonStates = 0;

protected:
    void CommonInitialState() override { ++commonStates; }
};

class OldPopup : public Core::UI::Pref::AnimatedPopup {
public:
    using BasePopup::Initialized;
};

class PopupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Core::UI::RegisterFrameworkComponents();
        auto& registry = Platform::UITemplates::registry();
        // The registry can still hold the classes from an earlier test. The four are added
        // together, so finding one name stands for all.
        if (!registry.Find("TestPopup")) {
            registry.Add<TestPopup>("TestPopup").Extends<Core::UI::Pref::WrappedPopup>();
            registry.Add<TestNotification>("TestNotification").Extends<Core::UI::Pref::WrappedNotification>();
            registry.Add<OldPopup>("OldPopup").Extends<Core::UI::Pref::AnimatedPopup>();
            registry.Add<TestFlyer>("TestFlyer").Extends<Core::UI::Pref::WrappedSimple>();
        }
        auto folders = Platform::Resources::SearchPath();
        // The macro is joined to the text at compile time, so the build must define it as a string
        // literal.
        folders.insert(folders.begin(), HOTEL_TEST_DIR "/fixtures");
        Platform::Resources::SetSearchPath(folders);
        auto output = std::make_unique<Platform::AudioRecorder>();
        recorder = output.get();
        Platform::Audio::SetOutput(std::move(output));
        Core::Managers::Audio::Sounds::EnableSounds(true);
        // Keeps only the name of the failed task; the exception itself is dropped.
        Core::UI::UITaskErrors::SetHandler([this](const std::string& task, std::exception_ptr) {
            reportedErrors.push_back(task);
        });
    }
    void TearDown() override {
        Core::UI::UITaskErrors::SetHandler(nullptr);
        Core::Utils::Singletons::Reset();
        Platform::FrameLoop::Reset();
        Platform::Audio::SetOutput(nullptr);
        Platform::Resources::ResetSearchPath();
        Platform::UITemplates::Unload();
        UiTest::TearDown();
    }

    // Makes a root object with no parent. The name matters to tests of error messages, which quote
    // it in brackets.
    PlainPopup& MakePlain(const std::string& name = "Plain") {
        auto* object = Platform::GameObject::Create(name, nullptr, Platform::TransformKind::rect);
        return *object->AddComponent<PlainPopup>();
    }

    // Matches the clip as part of a line, so a name contained in a longer one counts both.
    int SoundsPlayed(const std::string& clip) const {
        int n = 0;
        for (const auto& line : recorder->lines())
            if (line.find(clip) != std::string::npos) ++n;
        return n;
    }

    Platform::AudioRecorder* recorder = nullptr;
    std::vector<std::string> reportedErrors;
};
