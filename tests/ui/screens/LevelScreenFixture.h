/*
 * Runs a real HotelGameScreen over a started level while a small stub stands in for the main
 * controller. SetUp builds on the level fixture and installs the audio recorder and the UI error
 * handler. StartWithScreen then starts the level, hands its game to the stub and creates the
 * screen over both. TearDown goes the other way: the screen is destroyed while the level still
 * exists, and the process-wide handlers, singletons and audio output are put back afterwards, so
 * the next test starts without them.
 */
#pragma once
// The in-level screen over a running level of the first hotel (the level runtime's
// fixture), with the interface's kinds registered, the sound recorded and a small
// main controller that answers what the screen asks of it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/App.h"
#include "platform/tween/TweenManager.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "foundation/core/Singletons.h"
#include "level/runtime/LevelFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/ui/UITemplates.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/tasks/UITaskErrors.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/HotelGameScreen.h"
#include "ui/screens/IdleMain.h"
#include "ui/screens/level/LevelScreenPopups.h"

// Named apart from the hotel view fixture's: both live in one test program.
class LevelScreenMain final : public View::Screen::IdleMain {
public:
    Core::App application;
    Core::UI::UITaskManagerImpl queue;
    Platform::GameObject* object = Platform::GameObject::Create("Main");
    // Null until StartWithScreen sets it; pause() answers false in the meantime.
    Model::Game::Game* level = nullptr;
    int exitAsked = 0;

    Platform::GameObject& sceneObject() const override { return *object; }
    // The interface asks for a mutable app through a const method, hence the cast; the object
    // itself is not const, so writing through the result is valid. The task manager below works
    // the same way.
    Core::App& app() const override { return const_cast<Core::App&>(application); }
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    Model::Game::Game* game() const override { return level; }
    bool pause() const override { return level && level->pause(); }
    void AskExitLevel() override { ++exitAsked; }
    Platform::Sequence CreateSequence() override { return Platform::TweenManager::Main().CreateSequence(); }
    Platform::Sequence CreateHotelSequence() override { return Platform::TweenManager::Main().CreateSequence(); }
};

class LevelScreenTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        View::Popups::RegisterSystemPopups();
        auto output = std::make_unique<Platform::AudioRecorder>();
        // The audio system takes ownership of the recorder, so this plain pointer is good only
        // until TearDown replaces the output.
        recorder = output.get();
        Platform::Audio::SetOutput(std::move(output));
        Core::Managers::Audio::Sounds::EnableSounds(true);
        Core::UI::UITaskErrors::SetHandler([this](const std::string& task, std::exception_ptr) {
            // Task failures are only collected here and fail nothing by themselves; a test that
            // cares about them has to look at uiErrors.
            uiErrors.push_back(task);
        });
    }
    void TearDown() override {
        if (screen) Platform::GameObject::DestroyImmediate(&screen->gameObject());
        View::Screen::LevelScreenPopups::Get().gameSettings = nullptr;
        Core::UI::UITaskErrors::SetHandler(nullptr);
        LevelTest::TearDown();
        Core::Utils::Singletons::Reset();
        Platform::Audio::SetOutput(nullptr);
        Platform::UITemplates::Unload();
    }

    // The level prepared and started with the plan, and the screen made over it.
    View::Screen::HotelGameScreen& StartWithScreen(std::shared_ptr<const Model::Director::Scenario::Scenario> plan) {
        Start(std::move(plan));
        fakeMain.level = game;
        screen = &View::Screen::HotelGameScreen::Create(fakeMain, *game);
        return *screen;
    }

    int SoundsPlayed(const std::string& clip) const {
        int n = 0;
        // Matches by substring, so a short clip name also counts longer names that contain it.
        for (const auto& line : recorder->lines())
            if (line.find(clip) != std::string::npos) ++n;
        return n;
    }

    LevelScreenMain fakeMain;
    Platform::Ref<View::Screen::HotelGameScreen> screen;
    Platform::AudioRecorder* recorder = nullptr;
    std::vector<std::string> uiErrors;
};
